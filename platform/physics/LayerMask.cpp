/*
 * Translates layer names to indexes and back through one fixed table, and builds bit masks from
 * names.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace platform {

namespace {
// Built-in layers; the game names no others.
constexpr std::array<const char*, 32> kLayerNames = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < kLayerNames.size(); ++i) {
        // Table slots without an initializer are null, and comparing a string with null is
        // undefined, hence the pointer test.
        if (kLayerNames[i] && name == kLayerNames[i]) return static_cast<int>(i);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kLayerNames.size()) || !kLayerNames[layer]) return {};
    return kLayerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    unsigned mask = 0;
    for (const std::string& name : names) {
        // Water is 4 and UI is 5, so together they give 16 + 32 = 48. The unsigned shift keeps bit
        // 31 well defined.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace platform
