#pragma once

#include "platform/app/HeadlessRunner.h"
#include "platform/ui/UISystem.h"

/// Runs frames until the screen takes presses: a scene ignores new ones for its first moments, as
/// a player's hand on a real screen would wait to see it. False when it never did.
inline bool RunUntilTheScreenTakesPresses(platform::HeadlessRunner& runner) {
    return runner.RunUntil([] { return platform::UISystem::Current()->takesPresses(); }, 2.0f);
}
