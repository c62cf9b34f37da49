/*
 * Stores the value that the derived marker's levelValue override returns.
 */
#include "game/flow/LevelMarker.h"

#include "game/keys/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"

void LevelMarker::Start() { platform::PlayerPrefs::SetInt(ProgressKeys::Level, levelValue()); }
