#include "game/flow/LevelTile.h"

#include <string>

#include "game/flow/level_selection.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void LevelTile::Bind(TypeBinder<LevelTile>& b) {
    b.Field("Number", &LevelTile::Number)
        .Field("World", &LevelTile::World)
        .Field("Lock", &LevelTile::Lock)
        .Method("Open", &LevelTile::Open);
}

void LevelTile::Show(int number, int buildIndex, level_selection& selection) {
    const std::string label = std::to_string(number);
    // Names a player's taps and the tests find the tile by.
    gameObject()->name = "Level " + label + " Tile";
    if (Number) {
        Number->text = label;
        Number->gameObject()->name = "Level " + label + " Number";
    }
    if (World) World->gameObject()->name = "Level " + label + " World";
    if (Lock) Lock->name = "Lock " + label;
    buildIndex_ = buildIndex;
    selection_ = &selection;
}

void LevelTile::Open() {
    if (selection_) selection_->Select_Level(buildIndex_);
}
