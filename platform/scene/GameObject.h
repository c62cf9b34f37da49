/*
 * Defines the object that components hang on and the searches for components through the object
 * tree. An object owns its components through unique pointers; the raw pointers it hands out are
 * borrowed. Searches up and down the tree follow the links between transforms and skip components
 * already marked dead. The bodies of Component's search templates stand at the end because they
 * need the full GameObject type.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

/// An entity of a scene: name, tag, layer, active flag, a transform and components.
class GameObject final : public Object {
public:
    /// Creates an object in `scene` (the active scene when null).
    static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);
    /// First active object of the active scene with this name (or path "a/b").
    static GameObject* Find(const std::string& name);
    // Scans the active scene in list order and skips inactive or dead objects; null when no tag
    // matches.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& other) const { return tag == other; }

    // T's constructor runs before the object is linked, so gameObject() is still null there; it is
    // set by the time Awake runs, which may be before this call returns.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);

    // Matches derived classes as well, in order of attachment: asking for Component gives the
    // transform, which is attached first. A destroyed object keeps its components in the list,
    // marked dead, hence the IsAlive test.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lifetime, by object: deferred to the end of the frame, or at once.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    /// Deep copy of a template tree into the active scene; references inside it point into the copy.
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original);
    /// The copy without any callbacks, into any scene (scene files place templates with it).
    static GameObject* CopyInto(const GameObject* original, Scene& scene);

private:
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string objectName, Scene* owner);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void NotifyActivated();
    /// Awake/OnEnable through a freshly copied tree, parents before children.
    static void NotifyTree(GameObject* root);
    void NotifyDeactivated();
    void DestroyNow();
    void RemoveComponentNow(Component* component);

    Scene* scene_;
    // Borrowed from components_, which owns the transform.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached: activeSelf_ and the parent's own cached flag together. RefreshActiveInHierarchy
    // brings it up to date, so it must run after activeSelf_ or the parent changes.
    bool activeInHierarchy_ = true;
    // Set once Destroy has queued the object, so a second call does not queue it again.
    bool destroyPending_ = false;
};

// Depth first: the object itself, then each child's whole branch before the next child. An
// inactive object ends its branch at once, since nothing below it can be active in the hierarchy.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

// Same order and pruning as the single search. If A has the children B and C, and D sits under B,
// the matches come in the order A, B, D, C.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (Transform* child : transform_->children()) {
        for (T* inner : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) found.push_back(inner);
    }
    return found;
}

// Starts at the object itself, so its own T wins over an ancestor's. Activity is not checked, so a
// T on an inactive parent is found as well.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

// The component must already be attached: this search and the three below go straight through
// gameObject_.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace platform
