#include "platform/physics/MeshCollider.h"

#include "platform/render/MeshAsset.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

CURVED_REGISTER_COMPONENT(MeshCollider)

void MeshCollider::Bind(TypeBinder<MeshCollider>& b) { b.Field("sharedMesh", &MeshCollider::sharedMesh); }

}  // namespace platform
