#pragma once

#include <sstream>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

// What a scene file built, one line per object in creation order: name, tag, layer, active flag,
// parent and place among its siblings, local placement, and each component's type (with its
// enabled flag for behaviours). Two readings of a file that agree on this built the same objects.
inline std::string SceneOutline(const platform::Scene& scene) {
    std::ostringstream out;
    out.precision(9);
    for (const auto& object : scene.objects()) {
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
    return out.str();
}
