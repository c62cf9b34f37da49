#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class level_selection;

namespace platform {
template <class T>
class TypeBinder;
}

/// One tile of the level map, copied from the tile template for each level of the build list:
/// its button opens the level, its lock covers it until the level may be played, and it shows the
/// level's stars and best time once it has been finished.
class LevelTile : public platform::Behaviour {
    CURVED_COMPONENT(LevelTile, platform::Behaviour)
    static void Bind(platform::TypeBinder<LevelTile>& b);

    /// Shows the level's number.
    platform::Ref<platform::Text> Number;
    /// Shows the name of the level's world.
    platform::Ref<platform::Text> World;
    /// The lock image over the tile (it takes the tile's taps while shown).
    platform::Ref<platform::GameObject> Lock;
    /// Shows the level's best time; empty before its first finish.
    platform::Ref<platform::Text> Best;
    /// The level's three stars, left to right: as many lit as it has earned.
    std::vector<platform::Ref<platform::Image>> Stars;
    platform::Color Lit_star{1.0f, 0.8f, 0.15f, 1.0f};
    platform::Color Dim_star{0.0f, 0.0f, 0.0f, 0.35f};

    /// Makes this copy the tile of level `number`, which `selection` loads at `buildIndex`.
    void Show(int number, int buildIndex, level_selection& selection);
    /// Bound to the tile's button.
    void Open();
    /// A locked tile shows only its lock: its stars and time hide while the lock is up.
    void Update() override;

    int buildIndex() const { return buildIndex_; }

private:
    int buildIndex_ = -1;
    platform::Ref<level_selection> selection_;
};
