#pragma once

#include <initializer_list>
#include <string>

namespace platform {

/// Names of the 32 object layers (GameObject::layer) and bit masks built from them.
struct LayerMask {
    static constexpr int AllLayers = ~0;
    /// What a ray cast hits unless told otherwise: everything but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    /// Layer index for a standard name, -1 for an unknown one.
    static int NameToLayer(const std::string& name);
    /// Name of a layer, empty when it has none.
    static std::string LayerToName(int layer);
    /// Bit mask with the bits of the named layers set; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace platform
