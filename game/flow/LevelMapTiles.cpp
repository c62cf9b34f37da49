/*
 * Fills the level map from the build list in Awake. It walks the level numbers in order, opens a
 * new page object whenever the slots of the last one are used up, and sets number, colour, world
 * name and grid place on each tile copy. The locks and pages go into the lists of the two
 * components beside it, and the page list must be full before LevelMapPages::Start picks a page. A
 * missing reference, or a template without LevelTile, logs an error and ends the build.
 */
#include "game/flow/LevelMapTiles.h"

#include <algorithm>
#include <string>

#include "game/flow/LevelMapPages.h"
#include "game/flow/LevelTile.h"
#include "game/flow/level_selection.h"
#include "game/keys/LevelRecords.h"
#include "game/keys/SceneNumbering.h"
#include "platform/loading/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

using namespace platform;

void LevelWorld::Bind(RecordBinder<LevelWorld>& b) {
    b.Field("FirstLevel", &LevelWorld::FirstLevel, 1, 100000).Field("Name", &LevelWorld::Name).Field("TileColor", &LevelWorld::TileColor);
}

void LevelMapTiles::Bind(TypeBinder<LevelMapTiles>& b) {
    b.Field("TileTemplate", &LevelMapTiles::TileTemplate)
        .Field("PageHolder", &LevelMapTiles::PageHolder)
        .Field("Worlds", &LevelMapTiles::Worlds)
        .Field("Columns", &LevelMapTiles::Columns, 1, 20)
        .Field("Spacing", &LevelMapTiles::Spacing)
        .Field("Centre", &LevelMapTiles::Centre)
        .Field("PortraitColumns", &LevelMapTiles::PortraitColumns, 1, 20)
        .Field("PortraitSpacing", &LevelMapTiles::PortraitSpacing)
        .Field("PortraitCentre", &LevelMapTiles::PortraitCentre)
        .Field("StarTotal", &LevelMapTiles::StarTotal);
}

// Keeps the last match of the whole table, so Worlds must be sorted by FirstLevel: with worlds
// from 1 and 11, level 10 takes the first and level 11 the second. The result points into Worlds
// and is valid only while that vector is unchanged.
const LevelWorld* LevelMapTiles::WorldOf(int number) const {
    const LevelWorld* found = nullptr;
    for (const LevelWorld& world : Worlds) {
        if (world.FirstLevel <= number) found = &world;
    }
    return found;
}

// Slots fill row by row, row 0 having the highest y when spacing.y is positive. With perPage 10, 5
// columns, spacing 180 by 190 and centre 0, 0, slot 7 is column 2, row 1 of 2: x = (2 - 2) * 180 =
// 0, y = (0.5 - 1) * 190 = -95. columns must not be 0.
Vector2 LevelMapTiles::SlotPosition(int slot, int perPage, int columns, Vector2 spacing, Vector2 centre) {
    // Rounds up so that a part-filled row counts: 10 slots in 4 columns need 13 / 4 = 3 rows.
    const int rows = (perPage + columns - 1) / columns;
    const int column = slot % columns;
    const int row = slot / columns;
    return {centre.x + (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * spacing.x,
            centre.y + (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * spacing.y};
}

void LevelMapTiles::Awake() {
    auto* selection = gameObject()->GetComponent<level_selection>();
    auto* pages = gameObject()->GetComponent<LevelMapPages>();
    if (!TileTemplate || !PageHolder || !selection || !pages) {
        LogError("LevelMapTiles: needs TileTemplate, PageHolder, and level_selection and LevelMapPages beside it");
        return;
    }
    const BuildList& list = Scenes().buildList();
    const int levels = SceneNumbering::LevelCount(list);
    const int perPage = std::max(pages->TilesPerPage, 1);
    if (StarTotal) StarTotal->text = std::to_string(LevelRecords::TotalStars(levels)) + " / " + std::to_string(3 * levels);
    // Both lists start empty because the loop appends: a lock has to land at index number - 1, a
    // page at its page index.
    selection->Lock_imgs.clear();
    pages->Pages.clear();
    for (int number = 1; number <= levels; ++number) {
        const int slot = (number - 1) % perPage;
        // With ten a page, levels 1, 11 and 21 get slot 0. Level 1 always does, so Pages.back()
        // below has an element.
        if (slot == 0) {
            GameObject* page = gameObject()->scene()->CreateObject("Page " + std::to_string(pages->Pages.size() + 1));
            page->transform()->SetParent(PageHolder->transform(), false);
            pages->Pages.emplace_back(page);
        }
        GameObject* tile = GameObject::Instantiate(TileTemplate.get(), Vector3::zero(), Quaternion::identity(),
                                                   pages->Pages.back()->transform());
        auto* face = tile->GetComponent<LevelTile>();
        if (!face) {
            LogError("LevelMapTiles: the tile template has no LevelTile");
            GameObject::DestroyImmediate(tile);
            return;
        }
        face->Show(number, list.ByName(SceneNumbering::LevelName(number))->index, *selection);
        if (auto* rect = tile->GetComponent<UIRect>()) {
            rect->anchoredPosition = SlotPosition(slot, perPage, Columns, Spacing, Centre);
            // Stored as the difference from the wide-screen place, so it must be set after
            // anchoredPosition. Slot 0 with the default grids and ten a page: (-95, 260) - (-360,
            // 95) = (265, 165).
            rect->portraitOffset = SlotPosition(slot, perPage, PortraitColumns, PortraitSpacing, PortraitCentre) - rect->anchoredPosition;
        }
        if (const LevelWorld* world = WorldOf(number)) {
            if (auto* image = tile->GetComponent<Image>()) image->color = world->TileColor;
            if (face->World) face->World->text = world->Name;
        }
        // Appended even when the tile has no Lock, or the later locks would move to the wrong
        // level.
        selection->Lock_imgs.emplace_back(face->Lock);
    }
}
