#pragma once

#include "platform/scene/Behaviour.h"

/// A marker in a level scene that writes its constant into "Level" when the scene starts.
/// Nothing in the game reads that key; it is kept for the stored progress format.
class LevelMarker : public platform::Behaviour {
    CURVED_COMPONENT(LevelMarker, platform::Behaviour)

    void Start() override;
    /// The constant this marker writes.
    virtual int levelValue() const = 0;
};

/// The twelve markers differ only in the value they write (level_7 writes 8, not 6).
#define CURVED_LEVEL_MARKER(Name, Value)                        \
    class Name final : public LevelMarker {                     \
        CURVED_COMPONENT(Name, LevelMarker)                     \
        int levelValue() const override { return Value; }       \
    };

CURVED_LEVEL_MARKER(level_1, 0)
CURVED_LEVEL_MARKER(level_2, 1)
CURVED_LEVEL_MARKER(level_3, 2)
CURVED_LEVEL_MARKER(level_4, 3)
CURVED_LEVEL_MARKER(level_5, 4)
CURVED_LEVEL_MARKER(level_6, 5)
CURVED_LEVEL_MARKER(level_7, 8)
CURVED_LEVEL_MARKER(level_8, 9)
CURVED_LEVEL_MARKER(level_9, 10)
CURVED_LEVEL_MARKER(level_10, 11)
CURVED_LEVEL_MARKER(level_11, 12)
CURVED_LEVEL_MARKER(level_12, 13)

#undef CURVED_LEVEL_MARKER
