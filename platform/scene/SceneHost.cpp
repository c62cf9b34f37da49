/*
 * Keeps the single pointer to the running host, through which ActiveScene reaches the scene or
 * throws if it is null.
 */
#include "platform/scene/SceneHost.h"

#include <stdexcept>

namespace platform {
namespace {
SceneHost* current = nullptr;
}

SceneHost* SceneHost::Current() { return current; }

void SceneHost::SetCurrent(SceneHost* host) { current = host; }

Scene& ActiveScene() {
    if (!current) throw std::logic_error("no engine is running");
    return current->activeScene();
}

}  // namespace platform
