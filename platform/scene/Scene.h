#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentIndex.h"
#include "platform/scene/GameObject.h"

namespace platform {

class SceneHost;

/// A set of objects that load, run and unload together. Only a running scene calls its components;
/// template stores and scenes still loading hold objects that receive nothing.
class Scene {
public:
    explicit Scene(std::string sceneName = "Untitled", int index = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& path() const { return path_; }
    void SetPath(std::string value) { path_ = std::move(value); }
    bool isRunning() const { return running_; }

    /// What runs this scene: the host that adopted it, else the one running now (template stores
    /// and scenes still being built are nobody's yet). Null when nothing runs.
    SceneHost* host() const;
    /// Called by the host that takes this scene over.
    void SetHost(SceneHost* value) { host_ = value; }

    GameObject* CreateObject(const std::string& objectName);
    std::vector<GameObject*> GetRootGameObjects() const;
    /// The root objects' transforms, in order, without a copy.
    const std::vector<Transform*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// First active object with this name, or the object at a path "root/child/…".
    GameObject* Find(const std::string& nameOrPath) const;
    /// Calls `visit` with each live component of type T on an active object (any object with
    /// `includeInactive`), in scene order: objects by creation, then each object's components.
    /// Walks a list kept for T, so it neither scans the scene nor allocates. A component added by
    /// `visit` itself may or may not be visited.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const {
        const std::vector<ComponentIndex::Entry>& entries = ListOf<T>();
        for (size_t i = 0; i < entries.size(); ++i) {
            const ComponentIndex::Entry entry = entries[i];
            if (!entry.component || !entry.component->IsAlive()) continue;
            if (!includeInactive && !entry.component->gameObject()->activeInHierarchy()) continue;
            visit(static_cast<T*>(entry.typed));
        }
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const ComponentIndex::Entry& entry : ListOf<T>()) {
            if (!entry.component || !entry.component->IsAlive()) continue;
            if (includeInactive || entry.component->gameObject()->activeInHierarchy()) return static_cast<T*>(entry.typed);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObjectOfType<T>([&](T* component) { found.push_back(component); }, includeInactive);
        return found;
    }

    /// Behaviours in creation order; entries of destroyed ones are null until the end of the frame.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    /// Starts calling components: Awake and OnEnable for everything active, in creation order.
    void Activate();
    /// Ends every object (OnDisable, OnDestroy) and stops calling components.
    void Shutdown();
    /// Carries out the destroys requested during the frame.
    void FlushDestroyed();

    /// While held, objects built into a running scene stay silent until the whole tree exists.
    bool notificationsHeld() const { return holdCount_ > 0; }
    void HoldNotifications() { ++holdCount_; }
    void ReleaseNotifications() { --holdCount_; }

private:
    template <class T>
    const std::vector<ComponentIndex::Entry>& ListOf() const {
        return index_.List(ComponentIndex::SlotOf<T>(), [](Component* component) -> void* { return dynamic_cast<T*>(component); },
                           objects_);
    }

    friend class GameObject;
    friend class Transform;
    void Bury(std::unique_ptr<Component> component) { graveyard_.push_back(std::move(component)); }
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    void AddRoot(Transform* root);
    void RemoveRoot(Transform* root);
    void QueueDestroy(Object* object);
    void EraseObject(GameObject* object);
    void ComponentAttached(Component& component) { index_.Add(component); }
    void ComponentRemoved(Component& component);

    std::string name_;
    std::string path_;
    int buildIndex_;
    SceneHost* host_ = nullptr;
    bool running_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Behaviour*> behaviours_;
    mutable ComponentIndex index_;  // made on first look, hence mutable
    std::vector<Ref<Object>> destroyQueue_;
    // Destroyed objects stay in memory until the end of the frame: a callback may still be running.
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> graveyard_;
    int holdCount_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace platform
