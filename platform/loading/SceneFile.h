#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class GameObject;
class Scene;

/// A scene or template file that cannot be used; the message names the file, object and field.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    /// Frees every loaded template.
    void Clear();

private:
    std::filesystem::path contentRoot_;
    std::map<std::string, std::unique_ptr<Scene>> templates_;
    std::map<std::string, bool> loading_;  // guards against a template that includes itself
};

/// Reads a scene file's JSON text; throws SceneFileError naming the file for anything that stops
/// it (missing, not a regular file, too large, nested too deep, not JSON, a number out of range).
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label);
/// The same for text already in memory.
nlohmann::json ParseJsonText(const std::string& text, const std::string& label);

/// Builds every object of scene data into `scene` (which must not be running yet).
/// Scene data is {"objects": [ ... ]}; throws SceneFileError on the first problem.
void BuildSceneObjects(const nlohmann::json& data, const std::string& label, Scene& scene, TemplateLibrary& templates);

}  // namespace platform
