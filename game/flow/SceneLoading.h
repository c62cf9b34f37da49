#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/loading/AsyncOperation.h"
#include "platform/ui/Slider.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// What every screen that loads a scene carries: the loading screen, its progress bar and the
/// pending load, with the per-frame update that moves the bar.
class SceneLoading : public platform::Behaviour {
    CURVED_COMPONENT(SceneLoading, platform::Behaviour)
    static void Bind(platform::TypeBinder<SceneLoading>& b);

    /// Covers the screen while a load runs; inactive until a load begins.
    platform::Ref<platform::GameObject> loadingScreen;
    /// Shows the load's progress, 0 to 1.
    platform::Ref<platform::Slider> loadingBar;

    /// Moves the bar; a refused load hides the loading screen again.
    void Update() override;
    /// True once this screen has started a load.
    bool isLoading() const { return async_ != nullptr; }

protected:
    void ShowLoadingScreen();
    /// Starts the asynchronous load of `buildIndex` and keeps its handle.
    void BeginLoad(int buildIndex);
    const std::shared_ptr<platform::AsyncOperation>& async() const { return async_; }

private:
    std::shared_ptr<platform::AsyncOperation> async_;
};
