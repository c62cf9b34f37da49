#include "game/flow/SceneLoading.h"

#include "platform/scene/TypeBinder.h"
#include "platform/loading/SceneManager.h"

using namespace platform;

void SceneLoading::Bind(TypeBinder<SceneLoading>& b) {
    b.Field("loadingScreen", &SceneLoading::loadingScreen).Field("loadingBar", &SceneLoading::loadingBar);
}

void SceneLoading::Update() {
    if (!async_) return;
    if (async_->failed()) {
        // The scene was refused and the game stays here: uncover the screen and let it be used again.
        if (loadingScreen) loadingScreen->SetActive(false);
        async_.reset();
        return;
    }
    if (!async_->isDone() && loadingBar) loadingBar->value = async_->progress();
}

void SceneLoading::ShowLoadingScreen() {
    if (loadingScreen) loadingScreen->SetActive(true);
}

void SceneLoading::BeginLoad(int buildIndex) { async_ = Scenes().LoadSceneAsync(buildIndex); }
