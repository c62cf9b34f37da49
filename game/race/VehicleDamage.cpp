/*
 * Turns the start of a collision into a crash sound and a lasting dent in the body meshes. Start
 * chooses the meshes and caches the squared dent range, so it has to run before a contact can move
 * anything. OnCollisionEnter works out a strength from the impact and passes it, scaled to 0..1,
 * to OnMeshForce, which shifts the vertices near the contact point and writes them back to the
 * mesh.
 */
#include "game/race/VehicleDamage.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void VehicleDamage::Bind(TypeBinder<VehicleDamage>& b) {
    b.Field("maxMoveDelta", &VehicleDamage::maxMoveDelta, 0, 10)
        .Field("maxCollisionStrength", &VehicleDamage::maxCollisionStrength, 0, 1000000.0)
        .Field("YforceDamp", &VehicleDamage::YforceDamp, 0, 10)
        .Field("demolutionRange", &VehicleDamage::demolutionRange, 0, 100)
        .Field("impactDirManipulator", &VehicleDamage::impactDirManipulator, 0, 100)
        .Field("optionalMeshList", &VehicleDamage::optionalMeshList)
        .Field("crashSound", &VehicleDamage::crashSound);
}

void VehicleDamage::Start() {
    meshfilters.clear();
    if (!optionalMeshList.empty()) {
        meshfilters = optionalMeshList;
    } else {
        for (MeshFilter* filter : GetComponentsInChildren<MeshFilter>()) meshfilters.emplace_back(filter);
    }
    // Squared once so the vertex loop can compare squared distances without a root: 0.5 gives
    // 0.25. A later change to demolutionRange has no effect until Start runs again.
    sqrDemRange = demolutionRange * demolutionRange;
}

void VehicleDamage::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty()) return;
    const ContactPoint& contact = collision.contacts.front();
    const Vector3 v = collision.relativeVelocity;
    colPointToMe = transform()->position() - contact.point;
    // Vertical speed is damped first, so landings count for less than side impacts: with a damp of
    // 0.1, (3, 10, 4) becomes (3, 1, 4), about 5.1. The dot product then weakens glancing hits.
    colStrength = Vector3(v.x, v.y * YforceDamp, v.z).magnitude() *
                  Vector3::Dot(contact.normal, Vector3::Normalize(colPointToMe));

    // A contact at the vehicle's own origin has no sensible direction, and one sound at a time
    // keeps a grinding contact from denting the body every step.
    if (colPointToMe.magnitude() <= 1.0f) return;
    AudioSource* sound = crashSound.get();
    // With a crash sound set, a contact during playback makes no dent; without one, nothing holds
    // back repeated dents.
    if (sound && sound->isPlaying()) return;
    if (sound) {
        sound->Play();
        sound->SetVolume(colStrength / 200.0f);
    }
    // At the default maximum of 50, a strength of 25 gives a force of 0.5; a negative strength
    // clamps to 0.
    OnMeshForce(contact.point, Mathf::Clamp01(colStrength / maxCollisionStrength));
}

void VehicleDamage::OnMeshForce(Vector4 originPosAndForce) {
    OnMeshForce(Vector3(originPosAndForce.x, originPosAndForce.y, originPosAndForce.z), originPosAndForce.w);
}

void VehicleDamage::OnMeshForce(Vector3 originPos, float force) {
    force = Mathf::Clamp01(force);
    const Transform* vehicle = transform();
    const Vector3 vehiclePosition = vehicle->position();
    const Vector3 vehicleScale = vehicle->localScale();
    const Quaternion toVehicle = Quaternion::Inverse(vehicle->rotation());

    for (const Ref<MeshFilter>& filterRef : meshfilters) {
        MeshFilter* filter = filterRef.get();
        if (!filter) continue;
        MeshPtr mesh = filter->mesh();
        std::vector<Vector3> vertices = mesh->vertices();
        const Vector3 filterPosition = filter->transform()->position();
        const Quaternion filterRotation = filter->transform()->rotation();

        for (Vector3& u : vertices) {
            const Vector3 world = filterPosition + filterRotation * Vector3::Scale(u, vehicleScale);
            const Vector3 away = world - originPos;
            const float sqrDistance = away.sqrMagnitude();
            // This also covers a range of 0, where every vertex is skipped before the division
            // below.
            if (sqrDistance >= sqrDemRange) continue;
            const float falloff = 1.0f - Mathf::Clamp01(sqrDistance / sqrDemRange);
            Vector3 towardAxis = vehiclePosition - world;
            towardAxis.y = 0.0f;
            const Vector3 dir = Vector3::Normalize(Vector3::Slerp(away, towardAxis, impactDirManipulator));
            // Force and falloff are at most 1, so one hit moves a vertex no further than
            // maxMoveDelta. At distance 0.25 with range 0.5 the falloff is 0.75, so a force of 0.5
            // and a maximum of 1 give 0.375.
            u = u + toVehicle * (dir * (force * falloff * maxMoveDelta));
        }
        mesh->SetVertices(std::move(vertices));
        mesh->RecalculateBounds();
    }
}
