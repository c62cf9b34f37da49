#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/render/RenderSystem.h"
#include "platform/loading/SceneFile.h"
#include "tests/support/MesaLeaks.h"

namespace platform {

/// The render demo scene drawn through an offscreen window, for the rendering tests.
class DemoSceneRendering {
public:
    /// Null, with `error` set, when no window or no GL context can be had here.
    static std::unique_ptr<DemoSceneRendering> Open(std::string& error) {
        auto window = Window::OpenOffscreen(1280, 720, error);
        if (!window) return nullptr;
        PinMesaLibraries();
        auto rendering = std::unique_ptr<DemoSceneRendering>(new DemoSceneRendering(std::move(window)));
        if (!rendering->render_.AttachGraphics(error)) return nullptr;
        const std::filesystem::path file = std::filesystem::path(CURVED_CONTENT_DIR) / "scenes/render_demo.json";
        if (!rendering->runner_.scenes().RunSceneData(ReadJsonFile(file, "render_demo"), "render_demo")) {
            error = "the demo scene did not load";
            return nullptr;
        }
        return rendering;
    }

    HeadlessRunner& runner() { return runner_; }
    RenderSystem& render() { return render_; }

private:
    explicit DemoSceneRendering(std::unique_ptr<Window> window)
        : window_(std::move(window)), render_(runner_.engine().AddSystem<RenderSystem>()) {}

    std::unique_ptr<Window> window_;  // first in, last out: the GL context outlives the renderer
    HeadlessRunner runner_;
    RenderSystem& render_;
};

}  // namespace platform
