#pragma once

#include <string>

#include "game/flow/SceneLoading.h"

/// The menus' way between screens: a button loads a scene behind the loading screen (back to
/// home, on to the garage, the level map or the settings). Screens after the levels are named,
/// not numbered, so a level added to the build list leaves every button right.
class ScreenLoader : public SceneLoading {
    CURVED_COMPONENT(ScreenLoader, SceneLoading)
    static void Bind(platform::TypeBinder<ScreenLoader>& b);

    void Load(int buildIndex);
    /// Loads the build list's scene of that name; a name the list lacks is logged and loads nothing.
    void LoadNamed(std::string sceneName);
};
