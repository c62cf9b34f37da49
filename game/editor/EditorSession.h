#pragma once

#include <string>

#include "game/editor/TrackDraft.h"
#include "platform/math/Vector3.h"

/// The outcome of the last TEST: whether the autopilot finished the draft, and where and why not.
struct TrackProofResult {
    bool done = false;
    bool passed = false;
    std::string reason;
    platform::Vector3 spot;
    float seconds = 0.0f;
    /// The draft it was run on; a result stands only for that draft.
    TrackDraft of;
};

/// What the editor keeps while the player leaves its screen and comes back (the save page, a
/// test drive): the draft, the name it was saved or opened under, the last test's outcome. One
/// per process.
struct EditorSession {
    TrackDraft draft;
    std::string name;
    TrackProofResult proof;
    /// The draft came from a shared file: it is saved only once the autopilot has finished it.
    bool imported = false;

    /// The last test passed on the draft as it is now.
    bool Proven() const { return proof.done && proof.passed && proof.of == draft; }

    static EditorSession& Current();
};
