#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The levels from one level number on share a world: its name and colour on their tiles.
struct LevelWorld {
    int FirstLevel = 1;
    std::string Name;
    platform::Color TileColor = platform::Color::white();

    static void Bind(platform::RecordBinder<LevelWorld>& b);
};

/// Builds the level map from the build list when the map wakes: one copy of the tile template
/// per level, as many pages as they fill, each tile's lock handed to `level_selection` by level
/// number and the pages to `LevelMapPages` (both on this object). A level added to the build
/// list gets its tile with nothing else to change.
class LevelMapTiles : public platform::Behaviour {
    CURVED_COMPONENT(LevelMapTiles, platform::Behaviour)
    static void Bind(platform::TypeBinder<LevelMapTiles>& b);

    /// A tile with a `LevelTile`: {"template": "templates/ui/level_tile.json"}.
    platform::Ref<platform::GameObject> TileTemplate;
    /// The pages are made as its children, in its place among the interface's drawing order.
    platform::Ref<platform::GameObject> PageHolder;
    /// In level order; a level takes the last world whose `FirstLevel` it has reached.
    std::vector<LevelWorld> Worlds;
    /// A page's grid on a wide screen: columns, distance between tile centres, the grid's centre.
    int Columns = 5;
    platform::Vector2 Spacing{180.0f, 190.0f};
    platform::Vector2 Centre{0.0f, 0.0f};
    /// The same grid on a screen taller than it is wide.
    int PortraitColumns = 2;
    platform::Vector2 PortraitSpacing{190.0f, 160.0f};
    platform::Vector2 PortraitCentre{0.0f, -60.0f};
    /// Shows the stars earned over all levels, out of three a level.
    platform::Ref<platform::Text> StarTotal;

    void Awake() override;

    /// The world of level `number`, or null when the table has none for it.
    const LevelWorld* WorldOf(int number) const;
    /// Where slot `slot` of a page sits in a grid of `columns` columns and `perPage` slots.
    static platform::Vector2 SlotPosition(int slot, int perPage, int columns, platform::Vector2 spacing,
                                          platform::Vector2 centre);
};
