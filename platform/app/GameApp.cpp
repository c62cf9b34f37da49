#include "platform/app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/app/ContentLocation.h"
#include "platform/app/GuideToggle.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"

namespace platform {
namespace {

bool PrepareEngine(Engine& engine, const CommandLine& line) {
    // Found beside the executable (or where asked), never at the path the sources had when built,
    // so an installed or moved game runs, and a phone's shell can point it at its assets.
    std::string error;
    const std::filesystem::path content = FindContentFolder(line.contentFolder, std::getenv(kContentVariable), ExecutableFolder(), error);
    if (content.empty()) {
        LogError(error);
        return false;
    }
    Log("Content from " + content.string());
    SceneManager::Of(engine).SetContentRoot(content);
    if (!line.dataFolder.empty()) PlayerPrefs::SetDataFolder(line.dataFolder);
    PlayerPrefs::OpenDefault();
    if (!SceneManager::Of(engine).LoadBuildList()) return false;
    return SceneManager::Of(engine).LoadSceneImmediately(line.sceneIndex);
}

int RunHeadless(const CommandLine& line) {
    HeadlessRunner runner;
    // No GL here, but cameras still cull and call their behaviours, and the overlay still runs.
    runner.engine().AddSystem<RenderSystem>();
    if (!PrepareEngine(runner.engine(), line)) return 1;
    if (line.mouse) InputScript::MoveMouse(Vector2(static_cast<float>(line.mouse->first), static_cast<float>(line.mouse->second)));
    const int frames = line.frames < 0 ? 600 : line.frames;
    runner.Step(frames);
    Log("Ran " + std::to_string(frames) + " frames headless in scene '" + runner.scene().name() + "'");
    PlayerPrefs::Sync();
    PlayerPrefs::Close();
    return 0;
}

int RunWindowed(const CommandLine& line) {
    std::string error;
    auto window = Window::Open("Curved Roads", line.width, line.height, error);
    if (!window) {
        std::fprintf(stderr, "curved_roads: no display available (%s). Run without a window: ./play --headless\n",
                     error.c_str());
        return 3;
    }
    Engine engine;
    engine.AddSystem<GuideToggle>(engine);
    std::string graphicsError;
    if (!engine.AddSystem<RenderSystem>().AttachGraphics(graphicsError)) {
        std::fprintf(stderr, "curved_roads: cannot draw (%s)\n", graphicsError.c_str());
        return 3;
    }
    if (!PrepareEngine(engine, line)) return 1;
    // The saved setting, unless the command line asks for another scale for this run.
    engine.GetOrAddSystem<RenderSystem>().SetRenderScale(line.renderScale.value_or(PlayerPrefs::GetInt(RenderSystem::kRenderScaleKey)));
    if (line.mouse) InputScript::MoveMouse(Vector2(static_cast<float>(line.mouse->first), static_cast<float>(line.mouse->second)));
    auto last = std::chrono::steady_clock::now();
    int frame = 0;
    bool screenshotSaved = false;
    while (window->PollEvents()) {
        const auto now = std::chrono::steady_clock::now();
        const float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Frame(delta);
        const bool lastFrame = line.frames >= 0 && ++frame >= line.frames;
        // Read back before presenting: the back buffer is undefined after a swap.
        if (lastFrame && !line.screenshot.empty()) {
            std::string screenshotError;
            screenshotSaved = SaveScreenshot(line.screenshot, screenshotError);
            if (!screenshotSaved) LogError("could not save the screenshot: " + screenshotError);
        }
        window->Present();
        if (lastFrame) break;
    }
    PlayerPrefs::Sync();
    PlayerPrefs::Close();
    if (!line.screenshot.empty() && !screenshotSaved) {
        // The window closed early, or the picture could not be written: a script must not take it as saved.
        if (frame < line.frames) LogError("no screenshot saved: the window closed after " + std::to_string(frame) + " frames");
        return 4;
    }
    return 0;
}

}  // namespace

int RunGame(const CommandLine& line) { return line.headless ? RunHeadless(line) : RunWindowed(line); }

}  // namespace platform
