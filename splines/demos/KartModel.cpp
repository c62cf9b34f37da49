/*
 * Builds a kart under its object in Awake and animates it in LateUpdate from the object's change
 * of position. No speed or steering is read, so the wheels roll whatever moves the object. The
 * parts hang from a separate model transform, which can turn without turning the object itself.
 */
#include "splines/demos/KartModel.h"

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "splines/demos/KartMeshes.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// Mesh and material come by value and are moved into the components, so the caller can pass the
// same `wheel` and `paint` again.
Transform* AddPart(Transform* parent, const char* name, MeshPtr mesh, MaterialPtr material) {
    GameObject* part = GameObject::Create(name, parent->gameObject()->scene());
    part->transform()->SetParent(parent, false);
    part->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return part->transform();
}

}  // namespace

void KartModel::Bind(TypeBinder<KartModel>& b) {
    b.Field("bodyColor", &KartModel::bodyColor)
        .Field("accentColor", &KartModel::accentColor)
        .Field("faceTravel", &KartModel::faceTravel);
}

void KartModel::Awake() {
    // A second call would otherwise build a second kart.
    if (_model) return;
    GameObject* model = GameObject::Create("Model", gameObject()->scene());
    model->transform()->SetParent(transform(), false);
    _model = model->transform();

    // Vertex colours carry the paint; every part shares one white material.
    auto paint = std::make_shared<Material>("Kart paint");
    AddPart(_model.get(), "Body", KartMeshes::Body(bodyColor, accentColor), paint);
    const MeshPtr wheel = KartMeshes::Wheel();
    for (size_t i = 0; i < _wheels.size(); ++i) {
        const KartMeshes::WheelPlace& place = KartMeshes::WheelPlaces()[i];
        Transform* part = AddPart(_model.get(), "Wheel", wheel, paint);
        part->SetLocalPosition(place.centre);
        // The wheel's axis is x, so the width scales x and the radius scales y and z.
        part->SetLocalScale({place.width, place.radius, place.radius});
        _wheels[i] = part;
    }
    auto shade = std::make_shared<Material>("Kart shadow");
    shade->mode = Material::Mode::VertexColorTransparent;
    AddPart(_model.get(), "Shadow", KartMeshes::Shadow(), shade);
    // Without this, the first LateUpdate would count the way to the starting place as travel and
    // spin the wheels.
    _lastPosition = transform()->position();
}

void KartModel::LateUpdate() {
    const Vector3 position = transform()->position();
    const Vector3 moved = position - _lastPosition;
    _lastPosition = position;
    if (faceTravel) {
        const Vector3 level(moved.x, 0.0f, moved.z);
        // Steps under 0.0001 on the ground give no dependable direction, so the model keeps its
        // heading.
        if (level.sqrMagnitude() > 1e-8f) _model->SetRotation(Quaternion::LookRotation(level));
    }
    // Measured after the turn, along the new heading. Sideways movement adds nothing, and
    // reversing gives a negative value that rolls the wheels back.
    const float forward = Vector3::Dot(moved, _model->forward());
    for (size_t i = 0; i < _wheels.size(); ++i) {
        // Each wheel turns by its own radius: the small front ones spin faster.
        _roll[i] = std::fmod(_roll[i] + forward / KartMeshes::WheelPlaces()[i].radius * kRadiansToDegrees, 360.0f);
        // Moving 0.1 forward turns a front wheel (radius 0.2) by 0.5 radians, about 28.6 degrees,
        // and a rear one (0.24) by about 23.9. The wrap at 360 stops the angle from growing until
        // small steps are lost to rounding.
        _wheels[i]->SetLocalRotation(Quaternion::Euler(_roll[i], 0.0f, 0.0f));
    }
}

}  // namespace Curvato::Demos::Scripts
