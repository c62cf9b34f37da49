#pragma once

#include "game/flow/TwoStageLoader.h"

/// The in-race menu: restart the level or skip to the next one, behind the loading screen.
class Load_Levels : public TwoStageLoader {
    CURVED_COMPONENT(Load_Levels, TwoStageLoader)
    static void Bind(platform::TypeBinder<Load_Levels>& b);

    /// Reloads the active level (0.5 s, loading screen, 1 s, load).
    void Restart();
    /// Loads the next level (2 s, loading screen, 0.6 s, load) and asks for an interstitial ad.
    void Skip_it();

    platform::Routine LoadLevelGame(float waitTime) { return FirstStage(waitTime, LoadTarget::Next); }
    platform::Routine Restart_LoadLevelGame(float waitTime) { return FirstStage(waitTime, LoadTarget::Restart); }
    platform::Routine LoadLevelAsync() { return SecondStage(LoadTarget::Next); }
    platform::Routine Restart_LoadLevelAsync() { return SecondStage(LoadTarget::Restart); }
};
