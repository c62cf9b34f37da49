/*
 * Runs both menu actions as coroutines on the inherited two-stage loader. Each action picks its
 * load target by the routine it starts, and Bind exposes the actions and the stage routines by
 * name.
 */
#include "game/flow/Load_Levels.h"

#include "game/ads/GoogleAdMobController.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void Load_Levels::Bind(TypeBinder<Load_Levels>& b) {
    b.Method("Restart", &Load_Levels::Restart)
        .Method("Skip_it", &Load_Levels::Skip_it)
        .Method("LoadLevelGame", &Load_Levels::LoadLevelGame)
        .Method("Restart_LoadLevelGame", &Load_Levels::Restart_LoadLevelGame)
        .Method("LoadLevelAsync", &Load_Levels::LoadLevelAsync)
        .Method("Restart_LoadLevelAsync", &Load_Levels::Restart_LoadLevelAsync);
}

void Load_Levels::Restart() { StartCoroutine(Restart_LoadLevelGame(0.5f)); }

void Load_Levels::Skip_it() {
    StartCoroutine(LoadLevelGame(2.0f));
    GoogleAdMobController::adcounter = 1;
}
