#pragma once

#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"

/// Esc pressed for one frame and released in the next: the phone's back action.
inline void PressEscape(platform::HeadlessRunner& runner) {
    platform::InputScript::PressKey(platform::KeyCode::Escape);
    runner.Step();
    platform::InputScript::ReleaseKey(platform::KeyCode::Escape);
    runner.Step();
}
