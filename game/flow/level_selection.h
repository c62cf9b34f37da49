#pragma once

#include <string>
#include <vector>

#include "game/flow/SceneLoading.h"

/// The level selection screen: removes the lock images of the levels the player may play and
/// loads the chosen level behind the loading screen.
class level_selection : public SceneLoading {
    CURVED_COMPONENT(level_selection, SceneLoading)
    static void Bind(platform::TypeBinder<level_selection>& b);

    /// Lock images in level order; image i lies over the button that opens once a level with
    /// build index i or higher has been started (last, or at any time before: see
    /// Progress::UnlockedUpTo).
    std::vector<platform::Ref<platform::GameObject>> Lock_imgs;

    void Start() override;
    /// Bound to each level button with its scene index. It does not look at the locks: the lock
    /// image over a button is what keeps the player from pressing it.
    void Select_Level(int Level_index);
    /// Bound to a button that opens a scene after the levels, by its build-list name, so a new
    /// level (which moves every index after it) leaves the button right.
    void Select_Scene(std::string sceneName);
};
