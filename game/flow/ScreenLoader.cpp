#include "game/flow/ScreenLoader.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void ScreenLoader::Bind(TypeBinder<ScreenLoader>& b) { b.Method("Load", &ScreenLoader::Load); }

void ScreenLoader::Load(int buildIndex) {
    if (isLoading()) return;  // a second tap while the first load runs would start another
    ShowLoadingScreen();
    BeginLoad(buildIndex);
}
