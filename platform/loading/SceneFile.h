#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/json/JsonFile.h"

namespace platform {

class GameObject;
class Scene;

/// A scene or template file that cannot be used; the message names the file, object and field.
/// It is the content error of every file kind, so one catch covers a scene and what it reads.
using SceneFileError = ContentFileError;

/// Template files (cars, coins, icons) loaded once and kept for the whole run; scenes and
/// components copy them. A template file is {"object": { ...one object tree... }}.
class TemplateLibrary {
public:
    explicit TemplateLibrary(std::filesystem::path contentRoot);
    ~TemplateLibrary();

    void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    /// A file below the content folder; throws SceneFileError for a path that would leave it.
    std::filesystem::path ContentFile(const std::string& relativePath) const;
    /// The template's root object (never running); throws SceneFileError.
    GameObject* Load(const std::string& relativePath);
    /// A template made by code under `key` (see ReadContext::MakeTemplate): built by `make` into a
    /// scene of its own that never runs, the first time the key is asked for, then kept.
    GameObject* Make(const std::string& key, const std::function<GameObject*(Scene&)>& make);
    /// Frees every loaded template.
    void Clear();

private:
    std::filesystem::path contentRoot_;
    std::map<std::string, std::unique_ptr<Scene>> templates_;
    std::map<std::string, std::pair<std::unique_ptr<Scene>, GameObject*>> made_;
    std::map<std::string, bool> loading_;  // guards against a template that includes itself
};

/// Builds every object of scene data into `scene` (which must not be running yet).
/// Scene data is {"objects": [ ... ]}; throws SceneFileError on the first problem.
/// The data is used up: each top-level entry is freed as soon as its objects are built, while it
/// is still in the cache (freeing a large scene's data afterwards, cold, cost more than reading it).
void BuildSceneObjects(nlohmann::json data, const std::string& label, Scene& scene, TemplateLibrary& templates);

/// Builds a scene file's text into `scene` entry by entry, so only the entry being built exists as
/// parsed data (and those a reference looks ahead to). False, with `scene` left part-built, when
/// the file is not a plain scene file or anything in it is refused: parse it whole then and build
/// that into a fresh scene, which refuses it with the message a whole reading gives (a syntax error
/// anywhere before any object's, every object's own before any setting's).
bool BuildSceneEntries(std::string_view text, const std::string& label, Scene& scene, TemplateLibrary& templates);

}  // namespace platform
