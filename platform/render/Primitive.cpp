/*
 * Assembles ready-to-draw objects for the basic shapes. CreatePrimitive names the object after its
 * type, takes the mesh from a cache shared by that type and adds a renderer.
 */
#include "platform/render/Primitive.h"

#include <map>

#include "platform/render/MeshFilter.h"
#include "platform/geometry/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

const char* NameOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    // Reached only by a value outside the named types.
    return "Primitive";
}

MeshPtr SharedMesh(PrimitiveType type) {
    // Shared like an imported asset: every sphere draws from one vertex buffer.
    static std::map<PrimitiveType, MeshPtr> meshes;
    // The lookup inserts an empty entry on first request, and the null test then builds the mesh
    // once. The static map keeps it for later requests, so changing one object's mesh data changes
    // every object of that shape.
    MeshPtr& mesh = meshes[type];
    if (!mesh) {
        switch (type) {
            case PrimitiveType::Sphere: mesh = MeshPrimitives::Sphere(); break;
            case PrimitiveType::Cube: mesh = MeshPrimitives::Cube(); break;
            case PrimitiveType::Plane: mesh = MeshPrimitives::Plane(); break;
            case PrimitiveType::Quad: mesh = MeshPrimitives::Quad(); break;
        }
    }
    return mesh;
}

}  // namespace

GameObject* CreatePrimitive(PrimitiveType type) {
    GameObject* object = GameObject::Create(NameOf(type));
    object->AddComponent<MeshFilter>()->sharedMesh = SharedMesh(type);
    // Each object gets a fresh material, so recolouring one leaves the others alone.
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
    return object;
}

}  // namespace platform
