#pragma once

#include <string>
#include <vector>

#include "game/world/SceneryProps.h"

/// What stands beside the road in one look of the world.
struct SceneryTheme {
    struct Choice {
        PropKind kind;
        float weight;
    };
    std::string name;
    /// Scattered beside the road, denser near it.
    std::vector<Choice> scatter;
    /// Metres of road per scattered prop on each side.
    float spacing = 7.0f;
    /// How far from the kerb the scatter reaches.
    float band = 45.0f;
    /// Runs of fence bays alongside the road.
    bool fences = false;
    /// Lamp posts at even spacing, alternating sides (0: none).
    float lampSpacing = 0.0f;
    /// Big shapes far from the road that close the view.
    std::vector<Choice> distant;
};

/// "meadow", "desert", "snow" or "city_night"; null for any other name.
const SceneryTheme* FindSceneryTheme(const std::string& name);
/// Every theme's name, in a fixed order.
std::vector<std::string> SceneryThemeNames();
