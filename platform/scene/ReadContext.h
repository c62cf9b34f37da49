#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

namespace platform {

class GameObject;
class Object;
class Scene;

/// What a field reader may ask of the file being read. Errors carry the file, object and field.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Refuses the file with a message; the location (file, object, field) is added in front.
    [[noreturn]] virtual void Fail(const std::string& problem) = 0;
    /// The object with this id in the file, or null. The object, with its components and its
    /// whole top-level entry, is created before this returns, even when it comes further on.
    virtual GameObject* FindById(const std::string& id) = 0;
    /// The root of a template file, loaded once and kept; refuses the file if it cannot load.
    virtual GameObject* LoadTemplate(const std::string& relativePath) = 0;
    /// A content file's full path.
    virtual std::filesystem::path ContentPath(const std::string& relativePath) = 0;
    /// A template that code makes rather than a file holds (a display copy dressed from other
    /// content, say): `make` builds its root into a scene that never runs, once per `key`; the
    /// result is kept and shared like a loaded template. Readers without a template library refuse.
    virtual GameObject* MakeTemplate(const std::string& key, const std::function<GameObject*(Scene&)>& make) {
        (void)key;
        (void)make;
        Fail("templates cannot be made here");
        return nullptr;
    }
};

/// Maps objects of a copied tree to their copies; anything outside the tree maps to itself.
class Remapper {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        const auto it = map_.find(original);
        return it == map_.end() ? original : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace platform
