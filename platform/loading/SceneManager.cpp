/*
 * Turns scene files or parsed scene data into built Scene objects and passes them to the engine to
 * run. A load finds its build list entry, reads the text, builds a scene that is not yet running
 * and lets its components vet it; a null scene stands for failure, and the active scene is then
 * left alone. Immediate loads call Start directly, while LoadScene and LoadSceneData queue in
 * pending_ and asynchronous loads advance in asyncLoads_ until AfterDestroys starts them. All
 * these builds share templates_, so a template read for one scene can serve the next.
 */
#include "platform/loading/SceneManager.h"

#include <nlohmann/json.hpp>

#include "platform/loading/SceneLoadCheck.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

// The first complaint of a load check in the built scene, inactive objects included.
std::string CheckBeforeRunning(const Scene& scene, const std::string& file) {
    for (const auto& object : scene.objects()) {
        for (const auto& component : object->components()) {
            // The cast gives null for a component that does not implement ISceneLoadCheck, so only
            // those that do are asked.
            auto* check = dynamic_cast<ISceneLoadCheck*>(component.get());
            if (!check) continue;
            std::string problem = check->CheckLoadedScene(scene, file);
            if (!problem.empty()) return problem;
        }
    }
    return {};
}

// A scene to build into, not running yet.
std::unique_ptr<Scene> NewScene(const std::string& label, const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>(name, buildIndex);
    scene->SetPath(label);
    return scene;
}

// The built scene, or null with one log line when a load check of its components complains.
std::unique_ptr<Scene> Vetted(std::unique_ptr<Scene> scene, const std::string& label) {
    if (const std::string problem = CheckBeforeRunning(*scene, label); !problem.empty()) {
        LogError("Scene refused: " + problem);
        return nullptr;
    }
    return scene;
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine), templates_(CURVED_CONTENT_DIR) {}

// Defaulted here rather than in the header because destroying the unique_ptr<Scene> members needs
// the full Scene type, which the header only forward-declares.
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Of(Engine& engine) {
    if (SceneManager* existing = engine.GetSystem<SceneManager>()) return *existing;
    return engine.AddSystem<SceneManager>(engine);
}

Scene& SceneManager::GetActiveScene() { return engine_.activeScene(); }

// Changes the folder for later reads only; templates already loaded stay in the library until it
// is cleared.
void SceneManager::SetContentRoot(std::filesystem::path root) { templates_.SetContentRoot(std::move(root)); }

bool SceneManager::LoadBuildList(const std::filesystem::path& file) {
    const std::filesystem::path path = file.empty() ? contentRoot() / "build.json" : file;
    try {
        // When the read throws, the assignment does not happen, so the previous build list stays
        // in use.
        buildList_ = BuildList::Read(path);
        return true;
    } catch (const std::exception& e) {
        LogError(e.what());
        return false;
    }
}

const BuildEntry* SceneManager::Entry(int buildIndex) {
    const BuildEntry* entry = buildList_.ByIndex(buildIndex);
    if (!entry) {
        LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list (" +
                 std::to_string(buildList_.size()) + " scenes)");
    }
    return entry;
}

std::unique_ptr<Scene> SceneManager::BuildFromData(nlohmann::json data, const std::string& label,
                                                   const std::string& name, int buildIndex) {
    auto scene = NewScene(label, name, buildIndex);
    try {
        BuildSceneObjects(std::move(data), label, *scene, templates_);
    } catch (const SceneFileError& e) {
        LogError(std::string("Scene refused: ") + e.what());
        return nullptr;
    }
    return Vetted(std::move(scene), label);
}

std::unique_ptr<Scene> SceneManager::BuildFromText(const std::string& text, const BuildEntry& entry) {
    // The fast path builds straight from the text. On false the part-built scene goes out of scope
    // with this if statement, so the second attempt below starts from an empty one.
    if (auto scene = NewScene(entry.file, entry.name, entry.index); BuildSceneEntries(text, entry.file, *scene, templates_)) {
        return Vetted(std::move(scene), entry.file);
    }
    // The text is parsed before BuildFromData is entered, so a syntax error is not caught by its
    // try block: it reaches the caller, and both Build and AfterDelayedCalls catch it. An error in
    // the objects is logged inside and comes back as null.
    return BuildFromData(ParseJsonText(text, entry.file), entry.file, entry.name, entry.index);
}

std::unique_ptr<Scene> SceneManager::Build(const BuildEntry& entry) {
    try {
        return BuildFromText(ReadJsonText(templates_.ContentFile(entry.file), entry.file), entry);
    } catch (const SceneFileError& e) {
        LogError(std::string("Scene refused: ") + e.what());
        return nullptr;
    }
}

std::unique_ptr<Scene> SceneManager::BuildToRead(const std::string& name) {
    const BuildEntry* entry = buildList_.ByName(name);
    if (!entry) return nullptr;
    try {
        const std::string text = ReadJsonText(templates_.ContentFile(entry->file), entry->file);
        // Same two attempts as BuildFromText, but without Vetted: the scene is only read, so its
        // load checks are not asked and their complaints are not logged.
        if (auto scene = NewScene(entry->file, entry->name, entry->index); BuildSceneEntries(text, entry->file, *scene, templates_)) {
            return scene;
        }
        auto scene = NewScene(entry->file, entry->name, entry->index);
        BuildSceneObjects(ParseJsonText(text, entry->file), entry->file, *scene, templates_);
        return scene;
    } catch (const std::exception&) {  // a refused file, whatever the reader threw
        return nullptr;
    }
}

bool SceneManager::LoadScene(int buildIndex) {
    const BuildEntry* entry = Entry(buildIndex);
    if (!entry) return false;
    auto scene = Build(*entry);
    if (!scene) return false;
    // Only queued here, so the code that asked for the load can finish in the old scene;
    // AfterDestroys starts it.
    pending_.push_back(std::move(scene));
    return true;
}

const BuildEntry* SceneManager::EntryNamed(const std::string& name) {
    const BuildEntry* entry = buildList_.ByName(name);
    if (!entry) LogError("Scene '" + name + "' is not in the build list");
    return entry;
}

bool SceneManager::LoadScene(const std::string& name) {
    const BuildEntry* entry = EntryNamed(name);
    // A missing name has been logged by EntryNamed, and the && then stops before the null entry is
    // used.
    return entry && LoadScene(entry->index);
}

bool SceneManager::LoadSceneImmediately(int buildIndex) {
    const BuildEntry* entry = Entry(buildIndex);
    if (!entry) return false;
    auto scene = Build(*entry);
    if (!scene) return false;
    Start(std::move(scene));
    return true;
}

bool SceneManager::LoadSceneImmediately(const std::string& name) {
    const BuildEntry* entry = EntryNamed(name);
    return entry && LoadSceneImmediately(entry->index);
}

bool SceneManager::RunSceneData(nlohmann::json data, const std::string& label) {
    // Data from outside the build list has no name or index of its own, so the label serves as
    // both path and name and the index is -1.
    auto scene = BuildFromData(std::move(data), label, label, -1);
    if (!scene) return false;
    Start(std::move(scene));
    return true;
}

bool SceneManager::LoadSceneData(nlohmann::json data, const std::string& label) {
    auto scene = BuildFromData(std::move(data), label, label, -1);
    if (!scene) return false;
    pending_.push_back(std::move(scene));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    const BuildEntry* entry = Entry(buildIndex);
    if (!entry) {
        // A load that cannot begin still returns an operation, already done and with its error
        // set, so callers need no null check.
        operation->error_ = "build index " + std::to_string(buildIndex) + " is not in the build list";
        operation->done_ = true;
        return operation;
    }
    // The entry is copied because the load outlives this call, and the build list may be replaced
    // before it finishes.
    asyncLoads_.push_back({operation, *entry, 0, {}, nullptr});
    return operation;
}

void SceneManager::AfterDelayedCalls() {
    // Reading and building are spread over two frames so the old scene and its progress bar keep
    // running while the new one is prepared.
    for (auto& load : asyncLoads_) {
        // Each call moves a load on by one stage: 0 reads the text, 1 builds it, 2 waits for
        // AfterDestroys, and -1 marks a failure. A load thus shows progress 0.45 after its first
        // call and 0.9 after its second. The try sits inside the loop so that one bad file does
        // not hold up the other loads.
        try {
            if (load.stage == 0) {
                load.text = ReadJsonText(templates_.ContentFile(load.entry.file), load.entry.file);
                load.operation->progress_ = 0.45f;
                load.stage = 1;
            } else if (load.stage == 1) {
                load.scene = BuildFromText(load.text, load.entry);
                load.text = {};
                if (load.scene) {
                    load.operation->progress_ = 0.9f;
                    load.stage = 2;
                } else {
                    // The reason was already logged while building, so the operation gets only a
                    // short message.
                    load.operation->error_ = "scene file " + load.entry.file + " was refused";
                    load.stage = -1;
                }
            }
        } catch (const SceneFileError& e) {  // the file cannot be read, or is not JSON
            LogError(std::string("Scene refused: ") + e.what());
            load.operation->error_ = e.what();
            load.stage = -1;
        }
        if (load.stage == -1) load.operation->done_ = true;
    }
    // Failed loads are removed after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(asyncLoads_, [](const AsyncLoad& load) { return load.stage == -1; });
}

void SceneManager::AfterDestroys() {
    // The queue is emptied before anything starts, so a LoadScene call made while a scene is
    // starting waits for the next pass instead of changing the list being walked.
    auto ready = std::move(pending_);
    pending_.clear();
    for (auto& scene : ready) Start(std::move(scene));
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
        if (it->stage != 2) {
            ++it;
            continue;
        }
        // The operation and the scene are taken out first because erase destroys the entry that
        // holds them.
        auto operation = it->operation;
        auto scene = std::move(it->scene);
        it = asyncLoads_.erase(it);
        Start(std::move(scene));
        // Marked done only after Start returns, so whoever polls the operation does not see it
        // finished before the scene was handed to the engine.
        operation->progress_ = 1.0f;
        operation->done_ = true;
    }
}

void SceneManager::Start(std::unique_ptr<Scene> scene) {
    // What the old scene saved is made safe against a power cut before the next one starts.
    PlayerPrefs::Sync();
    engine_.RunScene(std::move(scene));
}

void SceneManager::EngineWillStop() {
    // Scenes still being prepared, and the templates, go while the systems their components talk
    // to still exist.
    asyncLoads_.clear();
    pending_.clear();
    templates_.Clear();
}

SceneManager& Scenes() { return SceneManager::Of(Engine::Current()); }

}  // namespace platform
