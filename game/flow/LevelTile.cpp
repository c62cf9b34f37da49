/*
 * Fills one tile of the level map and keeps it in step with its lock. LevelMapTiles calls Show on
 * a new copy; it renames the tile's parts, writes the number and the level's records into them,
 * and keeps the build index and selection that Open later uses. Update then compares the lock with
 * the stars and best time every frame.
 */
#include "game/flow/LevelTile.h"

#include <string>

#include "game/flow/level_selection.h"
#include "game/keys/LevelRecords.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void LevelTile::Bind(TypeBinder<LevelTile>& b) {
    b.Field("Number", &LevelTile::Number)
        .Field("World", &LevelTile::World)
        .Field("Lock", &LevelTile::Lock)
        .Field("Best", &LevelTile::Best)
        .Field("Stars", &LevelTile::Stars)
        .Field("Lit_star", &LevelTile::Lit_star)
        .Field("Dim_star", &LevelTile::Dim_star)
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
    if (Best) {
        const int best = LevelRecords::BestMilliseconds(number);
        // Only a time above 0 counts as a finish; otherwise the template's text is cleared.
        Best->text = best > 0 ? LevelRecords::FormatTime(best) : "";
        Best->gameObject()->name = "Level " + label + " Best";
    }
    const int stars = LevelRecords::Stars(number);
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (!Stars[i]) continue;
        // With 2 stars earned, indexes 0 and 1 are lit and index 2 is dim.
        Stars[i]->color = static_cast<int>(i) < stars ? Lit_star : Dim_star;
        Stars[i]->gameObject()->name = "Level " + label + " Star " + std::to_string(i + 1);
    }
    buildIndex_ = buildIndex;
    selection_ = &selection;
}

void LevelTile::Update() {
    // A tile without a Lock counts as open. SetActive is called below only where the state
    // differs.
    const bool open = !Lock || !Lock->activeSelf();
    for (const Ref<Image>& star : Stars) {
        if (star && star->gameObject()->activeSelf() != open) star->gameObject()->SetActive(open);
    }
    if (Best && Best->gameObject()->activeSelf() != open) Best->gameObject()->SetActive(open);
}

void LevelTile::Open() {
    // Before Show has run selection_ is null and a press does nothing.
    if (selection_) selection_->Select_Level(buildIndex_);
}
