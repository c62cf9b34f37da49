#pragma once

#include <string>

#include "game/editor/TrackDraft.h"

/// What the editor keeps while the player leaves its screen and comes back (the save page, a
/// test drive): the draft and the name it was saved or opened under. One per process.
struct EditorSession {
    TrackDraft draft;
    std::string name;

    static EditorSession& Current();
};
