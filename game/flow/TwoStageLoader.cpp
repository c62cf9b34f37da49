/*
 * Changes level in two chained coroutines: the first waits and covers the screen, the second waits
 * again, works out the build index and loads it.
 */
#include "game/flow/TwoStageLoader.h"

#include "game/keys/SceneNumbering.h"
#include "platform/scene/Scene.h"
#include "platform/loading/SceneManager.h"

using namespace platform;

int TargetBuildIndex(LoadTarget target, int activeBuildIndex, int levelCount) {
    switch (target) {
        case LoadTarget::Next: return SceneNumbering::Next(activeBuildIndex, levelCount);
        case LoadTarget::Restart: return activeBuildIndex;
        case LoadTarget::Home: return SceneNumbering::Home;
    }
    // Reached only by a value outside the three enumerators, which then acts like a restart.
    return activeBuildIndex;
}

Routine TwoStageLoader::FirstStage(float waitTime, LoadTarget target) {
    co_await WaitForSeconds{waitTime};
    ShowLoadingScreen();
    StartCoroutine(SecondStage(target));
}

Routine TwoStageLoader::SecondStage(LoadTarget target) {
    co_await WaitForSeconds{target == LoadTarget::Next ? 0.6f : 1.0f};
    // The target is worked out after both waits, from the scene active at that moment.
    BeginLoad(TargetBuildIndex(target, Scenes().GetActiveScene().buildIndex(), SceneNumbering::LevelCount(Scenes().buildList())));
    // A refused load is dropped by the screen's update, which ends the wait too.
    while (async() && !async()->isDone()) co_await NextFrame{};
}
