#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class level_selection;

namespace platform {
template <class T>
class TypeBinder;
}

/// One tile of the level map, copied from the tile template for each level of the build list:
/// its button opens the level, its lock covers it until the level may be played.
class LevelTile : public platform::Behaviour {
    CURVED_COMPONENT(LevelTile, platform::Behaviour)
    static void Bind(platform::TypeBinder<LevelTile>& b);

    /// Shows the level's number.
    platform::Ref<platform::Text> Number;
    /// Shows the name of the level's world.
    platform::Ref<platform::Text> World;
    /// The lock image over the tile (it takes the tile's taps while shown).
    platform::Ref<platform::GameObject> Lock;

    /// Makes this copy the tile of level `number`, which `selection` loads at `buildIndex`.
    void Show(int number, int buildIndex, level_selection& selection);
    /// Bound to the tile's button.
    void Open();

    int buildIndex() const { return buildIndex_; }

private:
    int buildIndex_ = -1;
    platform::Ref<level_selection> selection_;
};
