#pragma once

#include <string>

namespace platform {

/// Scripted UI input for headless runs and tests.
namespace UIScript {

/// Taps the centre of the named UI object's rectangle: a touch goes down in the next frame and
/// lifts in the one after, so whatever lies on top at that point receives it (a lock over a
/// button blocks the tap). False when no active object of that name has a UIRect.
bool Click(const std::string& objectName);

}  // namespace UIScript

}  // namespace platform
