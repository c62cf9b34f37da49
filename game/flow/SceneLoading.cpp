#include "game/flow/SceneLoading.h"

#include "platform/scene/TypeBinder.h"
#include "platform/loading/SceneManager.h"

using namespace platform;

void SceneLoading::Bind(TypeBinder<SceneLoading>& b) {
    b.Field("loadingScreen", &SceneLoading::loadingScreen).Field("loadingBar", &SceneLoading::loadingBar);
}

void SceneLoading::Update() {
    if (async_ && !async_->isDone() && loadingBar) loadingBar->value = async_->progress();
}

void SceneLoading::ShowLoadingScreen() {
    if (loadingScreen) loadingScreen->SetActive(true);
}

void SceneLoading::BeginLoad(int buildIndex) { async_ = Scenes().LoadSceneAsync(buildIndex); }
