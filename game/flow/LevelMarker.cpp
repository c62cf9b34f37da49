/*
 * Registers the marker base and its twelve markers and gives them their one shared action. On
 * start, each stores its own levelValue() under the same key, so with several in a scene the last
 * to start decides the stored value.
 */
#include "game/flow/LevelMarker.h"

#include "game/flow/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

CURVED_REGISTER_COMPONENT(LevelMarker)
CURVED_REGISTER_COMPONENT(level_1)
CURVED_REGISTER_COMPONENT(level_2)
CURVED_REGISTER_COMPONENT(level_3)
CURVED_REGISTER_COMPONENT(level_4)
CURVED_REGISTER_COMPONENT(level_5)
CURVED_REGISTER_COMPONENT(level_6)
CURVED_REGISTER_COMPONENT(level_7)
CURVED_REGISTER_COMPONENT(level_8)
CURVED_REGISTER_COMPONENT(level_9)
CURVED_REGISTER_COMPONENT(level_10)
CURVED_REGISTER_COMPONENT(level_11)
CURVED_REGISTER_COMPONENT(level_12)

void LevelMarker::Start() { platform::PlayerPrefs::SetInt(ProgressKeys::Level, levelValue()); }
