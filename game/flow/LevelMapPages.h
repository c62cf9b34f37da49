#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The level map's pages of tiles: one page shows at a time, the arrows turn them (wrapping), and
/// the map opens on the page holding the furthest level the player may play.
class LevelMapPages : public platform::Behaviour {
    CURVED_COMPONENT(LevelMapPages, platform::Behaviour)
    static void Bind(platform::TypeBinder<LevelMapPages>& b);

    std::vector<platform::Ref<platform::GameObject>> Pages;
    /// Tiles on each page; level n (build index n) sits on page (n − 1) / TilesPerPage.
    int TilesPerPage = 10;
    /// Shows "page / pages".
    platform::Ref<platform::Text> PageLabel;

    void Start() override;
    void NextPage();
    void PreviousPage();
    void ShowPage(int page);

    int page() const { return page_; }

private:
    int page_ = 0;
};
