#pragma once

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Object.h"
#include "splines/path/PathIntersectionData.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Curvato::Demos::Scripts {

/// One kart tracked by the race map: the scene names the kart and its dot's colour; the map
/// keeps its latest projection onto the path, its laps, its dot and the dot's material.
struct KartPlace {
    platform::Ref<platform::Transform> KartTransform;
    platform::Color Color = platform::Color::white();
    PathIntersectionData Data;
    int Laps = 0;

    platform::GameObject* Dot() const { return _dot.get(); }
    const platform::MaterialPtr& Material() const { return _material; }
    void SetDot(platform::GameObject* dot) { _dot = dot; }
    void SetMaterial(platform::MaterialPtr material) { _material = std::move(material); }

    static void Bind(platform::RecordBinder<KartPlace>& b) {
        b.Field("KartTransform", &KartPlace::KartTransform).Field("Color", &KartPlace::Color);
    }

private:
    platform::Ref<platform::GameObject> _dot;
    platform::MaterialPtr _material;
};

}  // namespace Curvato::Demos::Scripts
