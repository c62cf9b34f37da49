#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class MeshFilter;
class AudioSource;
}  // namespace platform

/// Dents the vehicle's body meshes where a hard contact begins, and plays the crash sound.
/// Dents accumulate for the vehicle's life.
class VehicleDamage : public platform::Behaviour {
    CURVED_COMPONENT(VehicleDamage, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<VehicleDamage>& b);

    float maxMoveDelta = 1.0f;
    float maxCollisionStrength = 50.0f;
    float YforceDamp = 0.1f;
    float demolutionRange = 0.5f;
    /// 0 pushes vertices away from the contact; 1 pushes them horizontally toward the vertical axis.
    float impactDirManipulator = 0.0f;
    /// Meshes to dent; empty means every mesh of the vehicle.
    std::vector<platform::Ref<platform::MeshFilter>> optionalMeshList;
    platform::Ref<platform::AudioSource> crashSound;

    /// Dents every mesh around the world point `originPos`; `force` is clamped to 0..1.
    void OnMeshForce(platform::Vector3 originPos, float force);
    /// The same, with the point in x, y, z and the strength in w.
    void OnMeshForce(platform::Vector4 originPosAndForce);

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    const std::vector<platform::Ref<platform::MeshFilter>>& dentedMeshes() const { return meshfilters; }
    float lastStrength() const { return colStrength; }

private:
    std::vector<platform::Ref<platform::MeshFilter>> meshfilters;
    float sqrDemRange = 0.0f;
    platform::Vector3 colPointToMe;
    float colStrength = 0.0f;
};
