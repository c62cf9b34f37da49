#pragma once

namespace platform {

class TypeRegistry;

/// Enters every component class of the engine layer in the registry. Programs call it once from
/// main, before loading a scene, together with the registration functions of the other libraries
/// they link.
void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace platform
