/*
 * Turns a button press into one scene load: the named form looks up the build index and hands it
 * to the numbered form, which covers the screen before the load begins.
 */
#include "game/flow/ScreenLoader.h"

#include "platform/loading/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void ScreenLoader::Bind(TypeBinder<ScreenLoader>& b) {
    b.Method("Load", &ScreenLoader::Load).Method("LoadNamed", &ScreenLoader::LoadNamed);
}

void ScreenLoader::Load(int buildIndex) {
    if (isLoading()) return;  // a second tap while the first load runs would start another
    ShowLoadingScreen();
    BeginLoad(buildIndex);
}

void ScreenLoader::LoadNamed(std::string sceneName) {
    const BuildEntry* entry = Scenes().buildList().ByName(sceneName);
    if (!entry) {
        LogError("ScreenLoader: no scene named '" + sceneName + "' in the build list");
        return;
    }
    // Going through Load keeps its guard against a second load for named scenes too.
    Load(entry->index);
}
