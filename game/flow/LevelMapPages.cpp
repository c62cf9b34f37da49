/*
 * Turns the map's pages by a zero-based index. Start works out the first page from the player's
 * progress, the arrows step from the current one, and each of them ends in ShowPage, which
 * switches the page objects and writes the label. Pages must be filled before Start runs.
 */
#include "game/flow/LevelMapPages.h"

#include <algorithm>
#include <string>

#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void LevelMapPages::Bind(TypeBinder<LevelMapPages>& b) {
    b.Field("Pages", &LevelMapPages::Pages)
        .Field("TilesPerPage", &LevelMapPages::TilesPerPage, 1, 100)
        .Field("PageLabel", &LevelMapPages::PageLabel)
        .Method("NextPage", &LevelMapPages::NextPage)
        .Method("PreviousPage", &LevelMapPages::PreviousPage)
        .Method("ShowPage", &LevelMapPages::ShowPage);
}

// std::clamp needs an upper bound no lower than its lower one, hence the inner max for a build
// list without levels.
void LevelMapPages::Start() {
    // The furthest open level: the one after the highest started, within the chain.
    const int furthest = std::clamp(Progress::UnlockedUpTo() + 1, SceneNumbering::FirstLevel,
                                    std::max(SceneNumbering::LevelCount(Scenes().buildList()), SceneNumbering::FirstLevel));
    // With FirstLevel 1 and ten tiles a page, level 10 gives 9 / 10 = page 0 and level 11 gives
    // page 1.
    ShowPage((furthest - SceneNumbering::FirstLevel) / std::max(TilesPerPage, 1));
}

void LevelMapPages::NextPage() { ShowPage(page_ + 1); }

void LevelMapPages::PreviousPage() { ShowPage(page_ - 1); }

void LevelMapPages::ShowPage(int page) {
    const int count = static_cast<int>(Pages.size());
    if (count == 0) return;
    // The remainder of a negative number is negative or zero in C++, so count is added before
    // taking it again: with 3 pages, -1 becomes 2 and 3 becomes 0.
    page_ = ((page % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (Pages[static_cast<size_t>(i)]) Pages[static_cast<size_t>(i)]->SetActive(i == page_);
    }
    if (PageLabel) PageLabel->text = std::to_string(page_ + 1) + " / " + std::to_string(count);
}
