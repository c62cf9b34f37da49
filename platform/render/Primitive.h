#pragma once

namespace platform {

class GameObject;

enum class PrimitiveType { Sphere, Cube, Plane, Quad };

/// A new object in the active scene named after the shape, with a MeshFilter holding the shared
/// built-in mesh and a MeshRenderer with a new white material. No collider is added: physics
/// shapes are the physics module's to attach.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace platform
