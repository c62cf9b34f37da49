#pragma once

#include "platform/engine/Engine.h"

/// True while a scene is being edited rather than played.
inline bool IsEditing() {
    const platform::Engine* engine = platform::Engine::TryCurrent();
    return engine && !engine->isPlaying();
}
