#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

/// What the palette places along a player's road.
enum class TrackItemKind : int { Coin = 0, Barrier = 1, Ramp = 2 };

struct TrackItem {
    TrackItemKind kind = TrackItemKind::Coin;
    /// On the ground plane (y is the height the item stands at).
    platform::Vector3 position;
    /// Degrees about the vertical, so a barrier or a ramp lies across or along the road.
    float heading = 0.0f;
    bool operator==(const TrackItem&) const = default;
};

/// A player's track as the editor holds it: the road's nodes on the ground, what stands on the
/// road, and the world it is built in. Plain data, so undo keeps whole copies and the file writer
/// and reader meet on it.
struct TrackDraft {
    /// Bounds that outside files are held to as well: a track is drawn by a finger, so more
    /// nodes or a wider field than this is not one of ours.
    static constexpr int kMaxNodes = 200;
    static constexpr int kMaxItems = 400;
    static constexpr float kFieldHalfSize = 2000.0f;

    std::string theme = "meadow";
    std::vector<platform::Vector3> nodes;
    std::vector<TrackItem> items;

    bool operator==(const TrackDraft&) const = default;

    /// The node within `reach` metres of `point` (on the ground plane) nearest to it, or -1.
    int NodeNear(platform::Vector3 point, float reach) const;
    /// The segment whose midpoint (its bend handle) lies within `reach` of `point`, or -1: the
    /// index of the node the segment starts at.
    int HandleNear(platform::Vector3 point, float reach) const;
    /// Midpoint of the segment from node `segment` to the next.
    platform::Vector3 HandleOf(int segment) const;
};

/// The world themes a track may be built in, in the order the editor's theme button steps.
const std::vector<std::string>& TrackThemes();
