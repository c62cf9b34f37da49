#pragma once

#include "game/flow/SceneLoading.h"
#include "platform/scene/Routine.h"

/// Where a two-stage load goes.
enum class LoadTarget { Next, Restart, Home };

/// The loader used inside levels: wait, show the loading screen, wait again, then compute the
/// target and load it. The level keeps running behind the loading screen until the new scene
/// replaces it.
class TwoStageLoader : public SceneLoading {
    CURVED_COMPONENT(TwoStageLoader, SceneLoading)

protected:
    /// First stage: after `waitTime` seconds shows the loading screen and starts the second stage.
    platform::Routine FirstStage(float waitTime, LoadTarget target);
    /// Second stage: after 0.6 s (next) or 1 s (restart, home) begins the load and waits for it.
    platform::Routine SecondStage(LoadTarget target);
};

/// The build index a target names, seen from the active scene, in a game of `levelCount` levels.
int TargetBuildIndex(LoadTarget target, int activeBuildIndex, int levelCount);
