#pragma once

#include <vector>

#include "game/editor/TrackDraft.h"

/// Undo and redo over whole drafts: the editor records the draft before each change (a drag
/// records once, when it starts). Bounded, dropping the oldest steps.
class DraftHistory {
public:
    static constexpr size_t kMaxSteps = 100;

    /// `before` is the draft as it was before a change; redo is forgotten.
    void Record(const TrackDraft& before);
    /// Puts `current` back to the state before the last change; false when there is none.
    bool Undo(TrackDraft& current);
    bool Redo(TrackDraft& current);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Clear();

private:
    std::vector<TrackDraft> undo_;
    std::vector<TrackDraft> redo_;
};
