#pragma once

#include "game/flow/SceneLoading.h"

/// The menus' way between screens: a button loads a build index behind the loading screen
/// (back to home, on to the garage, the level map or the settings).
class ScreenLoader : public SceneLoading {
    CURVED_COMPONENT(ScreenLoader, SceneLoading)
    static void Bind(platform::TypeBinder<ScreenLoader>& b);

    void Load(int buildIndex);
};
