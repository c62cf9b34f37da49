#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/EngineSystem.h"
#include "platform/loading/AsyncOperation.h"
#include "platform/loading/BuildList.h"
#include "platform/loading/SceneFile.h"

namespace platform {

class Engine;
class Scene;

/// Loads scenes by build index or name, as one of the engine's systems. A load replaces the whole
/// active scene at the end of the frame in which it is ready, ending every component and routine
/// of the old one. A scene file with an error is refused with one log line naming file, object
/// and field; the game stays where it was. So is a scene that one of its own components
/// (an ISceneLoadCheck) finds unfit to run.
class SceneManager final : public EngineSystem {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager() override;

    /// The engine's scene manager, added on first use.
    static SceneManager& Of(Engine& engine);

    /// The content folder (scene, template and asset paths are relative to it).
    void SetContentRoot(std::filesystem::path root);
    const std::filesystem::path& contentRoot() const { return templates_.contentRoot(); }
    /// Reads content/build.json (or the given file); false and one log line when it cannot.
    bool LoadBuildList(const std::filesystem::path& file = {});
    void SetBuildList(BuildList list) { buildList_ = std::move(list); }
    const BuildList& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return buildList_.size(); }

    Scene& GetActiveScene();
    TemplateLibrary& templates() { return templates_; }

    /// Reads and builds the scene now; it replaces the active scene at the end of this frame.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    /// Replaces the active scene at once (start-up, tools and tests).
    bool LoadSceneImmediately(int buildIndex);
    bool LoadSceneImmediately(const std::string& name);
    /// Reads and builds over the next frames while the old scene keeps running.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Runs scene data that is not in the build list (tools and tests): replaces the active scene now.
    bool RunSceneData(nlohmann::json data, const std::string& label);
    /// Builds scene data that is not in the build list (a player's own track) now, with the same
    /// checks as a file; it replaces the active scene at the end of this frame, as LoadScene.
    bool LoadSceneData(nlohmann::json data, const std::string& label);
    /// The build list's scene `name` built but never run nor vetted, for a component that reads
    /// what another scene holds; null, without a log line, when the list lacks it or its file is
    /// refused.
    std::unique_ptr<Scene> BuildToRead(const std::string& name);

    /// Asynchronous loads read, then build, one stage a frame.
    void AfterDelayedCalls() override;
    /// Scenes that are ready replace the active one.
    void AfterDestroys() override;
    void EngineWillStop() override;

private:
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        BuildEntry entry;
        int stage = 0;
        std::string text;  // read, not yet built
        std::unique_ptr<Scene> scene;
    };

    std::unique_ptr<Scene> Build(const BuildEntry& entry);
    std::unique_ptr<Scene> BuildFromData(nlohmann::json data, const std::string& label, const std::string& name,
                                         int buildIndex);
    /// A scene file's text, built entry by entry; a file refused that way is parsed whole and built
    /// again, for the message (a text that is not JSON throws SceneFileError).
    std::unique_ptr<Scene> BuildFromText(const std::string& text, const BuildEntry& entry);
    const BuildEntry* Entry(int buildIndex);
    const BuildEntry* EntryNamed(const std::string& name);
    /// Hands a built scene to the engine to run, after making saved progress safe.
    void Start(std::unique_ptr<Scene> scene);

    Engine& engine_;
    TemplateLibrary templates_;
    BuildList buildList_;
    std::vector<std::unique_ptr<Scene>> pending_;
    std::vector<AsyncLoad> asyncLoads_;
};

/// The current engine's scene manager.
SceneManager& Scenes();

}  // namespace platform
