#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

// One object's line: name, tag, layer, active flag, parent and place among its siblings, local
// placement, and each component's type (with its enabled flag for behaviours).
inline void OutlineObject(std::ostream& out, const platform::GameObject* object) {
    const platform::Transform& transform = *object->transform();
    const platform::Vector3 p = transform.localPosition();
    const platform::Quaternion r = transform.localRotation();
    const platform::Vector3 s = transform.localScale();
    out << object->name << " tag=" << object->tag << " layer=" << object->layer << " active=" << object->activeSelf()
        << " parent=" << (transform.parent() ? transform.parent()->gameObject()->name : "-") << "#"
        << transform.GetSiblingIndex() << " at=" << p.x << "," << p.y << "," << p.z << " turn=" << r.x << "," << r.y
        << "," << r.z << "," << r.w << " scale=" << s.x << "," << s.y << "," << s.z << " |";
    for (const auto& component : object->components()) {
        out << " " << component->GetType().name;
        if (const auto* behaviour = dynamic_cast<const platform::Behaviour*>(component.get())) {
            out << (behaviour->enabled() ? "+" : "-");
        }
    }
    out << "\n";
}

// What a scene file built, one line per object in creation order. Two readings of a file that
// agree on this built the same objects.
inline std::string SceneOutline(const platform::Scene& scene) {
    std::ostringstream out;
    out.precision(9);
    for (const auto& object : scene.objects()) OutlineObject(out, object.get());
    return out.str();
}

// The same lines in the order of the tree: the roots in scene order, each followed by its
// children in sibling order. Objects a field's reader places while the file is read (a
// showroom's stage, filled from the vehicle catalogue) are created when that field is read,
// which depends on how the file is read; where they stand in the tree does not.
inline std::string SceneTreeOutline(const platform::Scene& scene) {
    std::ostringstream out;
    out.precision(9);
    std::function<void(const platform::Transform&)> visit = [&](const platform::Transform& transform) {
        OutlineObject(out, transform.gameObject());
        for (int i = 0; i < transform.childCount(); ++i) visit(*transform.GetChild(i));
    };
    for (const platform::GameObject* root : scene.GetRootGameObjects()) visit(*root->transform());
    return out.str();
}
