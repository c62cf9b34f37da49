/*
 * Copies an object tree into a scene in two passes and then wakes the copy. CloneTree builds the
 * objects and components and records in a Remapper which copy belongs to which original;
 * RemapFields then redirects fields that pointed inside the original tree. CopyInto holds
 * notifications through both passes, and the Instantiate overloads call NotifyTree afterwards if
 * the scene is running.
 */
#include <stdexcept>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"

namespace platform {
namespace {

void CopyFields(const TypeInfo& type, const Component& source, Component& target) {
    // Climbs from `type` through its bases, so inherited fields are copied too; both components
    // must be of `type`.
    for (const TypeInfo* t = &type; t; t = t->base) {
        for (const auto& field : t->fields) field.copy(source, target);
    }
}

void RemapFields(Component& component, const Remapper& remapper) {
    for (const TypeInfo* t = &component.GetType(); t; t = t->base) {
        for (const auto& field : t->fields) field.remap(component, remapper);
    }
}

/// Copies one object and its subtree; only registered fields are copied, as scene data would.
GameObject* CloneTree(const GameObject& original, Scene& scene, Transform* parent, Remapper& remapper,
                      std::vector<Component*>& clones) {
    GameObject* copy = GameObject::Create(original.name, &scene);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.activeSelf());
    remapper.Add(&original, copy);
    remapper.Add(original.transform(), copy->transform());
    if (parent) copy->transform()->SetParent(parent, false);
    const Transform& from = *original.transform();
    copy->transform()->SetLocalPosition(from.localPosition());
    copy->transform()->SetLocalRotation(from.localRotation());
    copy->transform()->SetLocalScale(from.localScale());
    CopyFields(Transform::StaticType(), from, *copy->transform());
    for (const auto& component : original.components()) {
        if (component.get() == original.transform() || !component->IsAlive()) continue;
        const TypeInfo& type = component->GetType();
        if (!type.create) throw std::logic_error("cannot copy component of type " + type.name);
        Component* clone = copy->AddComponent(type);
        CopyFields(type, *component, *clone);
        if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
            static_cast<Behaviour*>(clone)->SetEnabled(behaviour->enabled());
        }
        remapper.Add(component.get(), clone);
        clones.push_back(clone);
    }
    for (Transform* child : from.children()) CloneTree(*child->gameObject(), scene, copy->transform(), remapper, clones);
    return copy;
}

}  // namespace

GameObject* GameObject::CopyInto(const GameObject* original, Scene& scene) {
    if (!original || !original->IsAlive()) return nullptr;
    Remapper remapper;
    std::vector<Component*> clones;
    scene.HoldNotifications();
    // Lowers the hold count on the way out even when CloneTree throws.
    struct Release {
        Scene& scene;
        ~Release() { scene.ReleaseNotifications(); }
    } release{scene};
    GameObject* copy = CloneTree(*original, scene, nullptr, remapper, clones);
    // Waits until the whole tree exists: a root component may refer to a child's component, and
    // before that child is cloned Map would find no entry and leave the field on the original.
    for (Component* clone : clones) RemapFields(*clone, remapper);
    return copy;
}

void GameObject::NotifyTree(GameObject* root) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (object->IsAlive() && object->activeInHierarchy()) object->NotifyActivated();
        const auto& children = object->transform()->children();
        // Pushed in reverse so the first child is popped first: a root with children A and B, A
        // holding A1, is visited as root, A, A1, B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

GameObject* GameObject::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject()->scene() : ActiveScene();
    GameObject* copy = CopyInto(original, scene);
    if (!copy) return nullptr;
    // CopyInto has dropped its own hold by now, so a second one covers the move and the placement.
    scene.HoldNotifications();
    // Attached only after cloning: `parent` may lie inside the original, and CloneTree's child
    // loop must not meet the copy.
    if (parent) copy->transform()->SetParent(parent, false);
    copy->transform()->SetPositionAndRotation(position, rotation);
    scene.ReleaseNotifications();
    // Awake and OnEnable only now, placed, with every reference inside the copy pointing into it.
    if (scene.isRunning()) NotifyTree(copy);
    return copy;
}

// The copy becomes a root with the original's local values: an original at local (1, 0, 0) under a
// parent at (5, 0, 0) yields a copy at (1, 0, 0).
GameObject* GameObject::Instantiate(const GameObject* original) {
    Scene& scene = ActiveScene();
    GameObject* copy = CopyInto(original, scene);
    if (copy && scene.isRunning()) NotifyTree(copy);
    return copy;
}

}  // namespace platform
