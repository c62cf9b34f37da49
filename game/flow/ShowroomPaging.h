#pragma once

#include <functional>

/// The paging rules both showrooms share. The index of the vehicle on show is 0 .. count-1, or -1
/// once Next has reached the last vehicle (the last one is then on show).
struct ShowroomPaging {
    int count = 0;
    /// Shows or hides the display object of one vehicle; indices outside the list are ignored.
    std::function<void(int index, bool active)> setActive;
    /// The car showroom's panel rule for the vehicle about to be shown; empty for bikes.
    std::function<void(int index)> panelRule;
    /// The car showroom's log line of the index; empty for bikes.
    std::function<void(int index)> logIndex;

    /// Shows the next vehicle; returns the new index.
    int Next(int index) const;
    /// Shows the previous vehicle; returns the new index.
    int Previous(int index) const;
    /// The index a choice or purchase uses: -1 means the last vehicle.
    int Resolve(int index) const { return index == -1 ? count - 1 : index; }
};
