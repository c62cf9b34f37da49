#include "game/editor/DraftHistory.h"

#include <utility>

namespace {
// One step back or forth: `current` goes onto `to`, the last of `from` takes its place.
bool Step(std::vector<TrackDraft>& from, std::vector<TrackDraft>& to, TrackDraft& current) {
    if (from.empty()) return false;
    to.push_back(std::move(current));
    current = std::move(from.back());
    from.pop_back();
    return true;
}
}  // namespace

void DraftHistory::Record(const TrackDraft& before) {
    if (undo_.size() == kMaxSteps) undo_.erase(undo_.begin());
    undo_.push_back(before);
    redo_.clear();
}

bool DraftHistory::Undo(TrackDraft& current) { return Step(undo_, redo_, current); }

bool DraftHistory::Redo(TrackDraft& current) { return Step(redo_, undo_, current); }

void DraftHistory::Clear() {
    undo_.clear();
    redo_.clear();
}
