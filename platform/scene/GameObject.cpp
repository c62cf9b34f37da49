/*
 * Carries a scene object from creation through activation to destruction. Attach and the two
 * teardown paths, DestroyNow and RemoveComponentNow, tell the scene about each component they add
 * or take away. Destroy only queues the work with the scene, while DestroyImmediate does it on the
 * spot. Activation callbacks are sent only while the scene runs and does not hold notifications.
 */
#include "platform/scene/GameObject.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"

namespace platform {
namespace {

Scene& TargetScene(Scene* scene) { return scene ? *scene : ActiveScene(); }

}  // namespace

// The Transform is put in directly, not through Attach, so the scene is not told of it here.
GameObject::GameObject(std::string objectName, Scene* owner) : name(std::move(objectName)), scene_(owner) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

// Only marks the components; callbacks and word to the scene belong to DestroyNow.
GameObject::~GameObject() {
    for (auto& component : components_) component->MarkDestroyed();
}

GameObject* GameObject::Create(const std::string& objectName, Scene* scene) {
    return TargetScene(scene).CreateObject(objectName);
}

GameObject* GameObject::Find(const std::string& objectName) { return ActiveScene().Find(objectName); }

// Inactive objects are passed over, so null can also mean that the tagged object is switched off.
GameObject* GameObject::FindWithTag(const std::string& wanted) {
    for (const auto& object : ActiveScene().objects()) {
        if (object->IsAlive() && object->activeInHierarchy() && object->tag == wanted) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& wanted) {
    std::vector<GameObject*> found;
    for (const auto& object : ActiveScene().objects()) {
        if (object->IsAlive() && object->activeInHierarchy() && object->tag == wanted) found.push_back(object.get());
    }
    return found;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) throw std::invalid_argument("component type " + type.name + " cannot be created");
    auto component = type.create();
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // The back pointer and ownership are set before this, so the scene and any callback from
    // NotifyActive can already reach the object and its other components.
    scene_->ComponentAttached(*raw);
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
        scene_->RegisterBehaviour(behaviour);
        if (scene_->isRunning() && !scene_->notificationsHeld() && activeInHierarchy_) behaviour->NotifyActive();
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

// Combines the object's own flag with its parent's stored result. Under an inactive parent,
// SetActive(true) sets activeSelf_ but the result stays false, so no callback runs.
void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        // Stored before notifying, because callbacks and the loop in NotifyActivated read it.
        activeInHierarchy_ = now;
        if (scene_->isRunning() && !scene_->notificationsHeld()) {
            if (now) {
                NotifyActivated();
            } else {
                NotifyDeactivated();
            }
        }
    }
    // Children come after their parent since each reads the parent's new result. The list is
    // fetched again on each pass because callbacks may change it.
    for (size_t i = 0; i < transform_->children().size(); ++i) {
        transform_->children()[i]->gameObject()->RefreshActiveInHierarchy();
    }
}

// A callback that switches the object off ends the loop, so later behaviours are not told they are
// active.
void GameObject::NotifyActivated() {
    // Index loop: a callback may add components.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get()); behaviour && behaviour->IsAlive()) {
            behaviour->NotifyActive();
        }
    }
}

void GameObject::NotifyDeactivated() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get()); behaviour && behaviour->IsAlive()) {
            behaviour->NotifyInactive();
        }
    }
}

void GameObject::DestroyNow() {
    if (!IsAlive()) return;
    // Walks a copy, as each child detaches itself from this transform while being destroyed.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) child->gameObject()->DestroyNow();
    for (size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get()); behaviour && behaviour->IsAlive()) {
            behaviour->NotifyDestroyed();
            scene_->UnregisterBehaviour(behaviour);
        }
    }
    // Marking waits until every behaviour has been notified, so an OnDestroy still finds the other
    // components alive.
    for (auto& component : components_) {
        scene_->ComponentRemoved(*component);
        component->MarkDestroyed();
    }
    transform_->DetachFromParent();
    MarkDestroyed();
    // Comes last because the scene owns the object; no member may be used after it.
    scene_->EraseObject(this);
}

void GameObject::RemoveComponentNow(Component* component) {
    if (!component->IsAlive()) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        behaviour->NotifyDestroyed();
        scene_->UnregisterBehaviour(behaviour);
    }
    scene_->ComponentRemoved(*component);
    component->MarkDestroyed();
    // The search starts after the callback, which may have added components and so moved the
    // vector's storage.
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == component) {
            // Ownership goes to the scene instead of ending with the erase.
            scene_->Bury(std::move(*it));
            components_.erase(it);
            break;
        }
    }
}

// The pending flag keeps an object from being queued twice.
void GameObject::Destroy(GameObject* object) {
    if (!object || !object->IsAlive() || object->destroyPending_) return;
    object->destroyPending_ = true;
    object->scene_->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    // transform_ is a plain pointer used throughout this class, so it would dangle if the
    // Transform went alone.
    if (component == component->gameObject()->transform_) {
        LogError("A Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    component->gameObject()->scene_->QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object) object->DestroyNow();
}

// Refuses a Transform too, but without logging.
void GameObject::DestroyImmediate(Component* component) {
    if (!component || component == component->gameObject()->transform_) return;
    component->gameObject()->RemoveComponentNow(component);
}

}  // namespace platform
