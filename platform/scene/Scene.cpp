/*
 * Owns a scene's objects and keeps the lists that find and run them: roots, behaviours and an
 * index by component type. Destruction takes two stages: QueueDestroy notes a request, and
 * FlushDestroyed later carries it out, tidies the lists and frees the memory. Shutdown instead
 * ends everything at once, with a flag that stops the removal methods from editing lists it is
 * about to clear.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/SceneHost.h"

namespace platform {

Scene::Scene(std::string sceneName, int index) : name_(std::move(sceneName)), buildIndex_(index) {}

Scene::~Scene() {
    if (running_) Shutdown();
}

SceneHost* Scene::host() const { return host_ ? host_ : SceneHost::Current(); }

GameObject* Scene::CreateObject(const std::string& objectName) {
    // A new object starts as a root until SetParent moves it. The list holds owning pointers, so
    // the object's address stays valid when the list grows.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(objectName, this)));
    GameObject* object = objects_.back().get();
    roots_.push_back(object->transform());
    index_.Add(*object->transform());
    return object;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_) roots.push_back(root->gameObject());
    return roots;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        const std::string head = nameOrPath.substr(0, slash);
        for (Transform* root : roots_) {
            if (root->gameObject()->name != head) continue;
            // For "a/b/c" the root must be named "a" and "b/c" is looked up below it.
            // Transform::Find ignores the active state, so it is checked here; an inactive hit
            // moves the search on to the next root of that name.
            if (Transform* found = root->Find(nameOrPath.substr(slash + 1)); found && found->gameObject()->activeInHierarchy()) {
                return found->gameObject();
            }
        }
        return nullptr;
    }
    for (const auto& object : objects_) {
        if (object->IsAlive() && object->activeInHierarchy() && object->name == nameOrPath) return object.get();
    }
    return nullptr;
}

void Scene::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->sceneSlot_ = behaviours_.size();
    behaviours_.push_back(behaviour);
}

void Scene::UnregisterBehaviour(Behaviour* behaviour) {
    // The behaviour knows its slot: ending a scene of n behaviours stays linear.
    if (behaviour->sceneSlot_ < behaviours_.size() && behaviours_[behaviour->sceneSlot_] == behaviour) {
        // Cleared rather than erased, so the slots of the other behaviours stay right until
        // FlushDestroyed closes the gaps.
        behaviours_[behaviour->sceneSlot_] = nullptr;
    }
}

void Scene::ComponentRemoved(Component& component) {
    // An ending scene forgets all of them at once.
    if (!shuttingDown_) index_.Remove(component);
}

void Scene::AddRoot(Transform* root) { roots_.push_back(root); }

void Scene::RemoveRoot(Transform* root) {
    if (shuttingDown_) return;
    roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
}

// The queue holds weak handles, so an entry whose object has died before its turn reads as null
// and is skipped.
void Scene::QueueDestroy(Object* object) { destroyQueue_.emplace_back(object); }

void Scene::EraseObject(GameObject* object) {
    if (shuttingDown_) return;
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == object) {
            deadObjects_.push_back(std::move(*it));
            objects_.erase(it);
            return;
        }
    }
}

void Scene::Activate() {
    running_ = true;
    // Indexed, with the size read again each turn, because a callback may create objects and make
    // the list reallocate; those objects are reached as well.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object->IsAlive() && object->activeInHierarchy()) object->NotifyActivated();
    }
}

void Scene::Shutdown() {
    // Everything goes, so the objects are moved out in one go: erasing them one by one is quadratic.
    shuttingDown_ = true;
    // Walks a copy because callbacks can still create objects, which would grow `roots_` during
    // the loop.
    const std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) root->gameObject()->DestroyNow();
    for (auto& object : objects_) deadObjects_.push_back(std::move(object));
    objects_.clear();
    roots_.clear();
    index_.Clear();
    shuttingDown_ = false;
    running_ = false;
    destroyQueue_.clear();
    // The dead objects are freed with the scene, not here: the replacement may have been asked for
    // from inside one of their callbacks.
}

void Scene::FlushDestroyed() {
    // Destroys requested while flushing (from OnDestroy) are carried out in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* target = destroyQueue_[i].get();
        if (!target) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            object->DestroyNow();
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            component->gameObject()->RemoveComponentNow(component);
        }
    }
    destroyQueue_.clear();
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    // Slots must match positions again: after [A, null, C] becomes [A, C], C moves from slot 2 to
    // 1, and with the old number UnregisterBehaviour would not find it.
    for (size_t slot = 0; slot < behaviours_.size(); ++slot) behaviours_[slot]->sceneSlot_ = slot;
    index_.Compact();
    // Frees the memory for good, so a flush must not be started from a callback of an object it
    // destroys.
    deadObjects_.clear();
    graveyard_.clear();
}

}  // namespace platform
