/*
 * Holds the fixed table of themes and looks them up by exact, case-sensitive name.
 */
#include "game/world/SceneryThemes.h"

namespace {

const std::vector<SceneryTheme>& Themes() {
    using K = PropKind;
    // Entries follow the member order of SceneryTheme, so reordering its fields would shift these
    // values. Weights are relative: meadow's 5, 3 and 2 make half its scatter trees.
    static const std::vector<SceneryTheme> themes{
        {"meadow", {{K::Tree, 5}, {K::Bush, 3}, {K::Rock, 2}}, 6.0f, 45.0f, true, 0.0f, {{K::Hill, 1}}},
        {"desert", {{K::Cactus, 4}, {K::SandRock, 3}}, 8.0f, 60.0f, false, 0.0f, {{K::Dune, 2}, {K::Mesa, 1}}},
        {"snow", {{K::SnowyPine, 5}, {K::Pine, 2}, {K::SnowRock, 2}, {K::IceBlock, 1}}, 6.0f, 45.0f, false, 0.0f, {{K::SnowHill, 1}}},
        {"city_night", {{K::Building, 5}, {K::Bush, 1}}, 11.0f, 40.0f, false, 24.0f, {{K::Tower, 1}}},
    };
    return themes;
}

}  // namespace

const SceneryTheme* FindSceneryTheme(const std::string& name) {
    for (const SceneryTheme& theme : Themes()) {
        // The pointer stays valid because the static table is never changed.
        if (theme.name == name) return &theme;
    }
    return nullptr;
}

std::vector<std::string> SceneryThemeNames() {
    std::vector<std::string> names;
    for (const SceneryTheme& theme : Themes()) names.push_back(theme.name);
    return names;
}
