#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Times a race on a player's track from the start to the finish line and keeps the best time
/// under the track's name. Added to the track's scene when the player races it from MY TRACKS.
class TrackRace : public platform::Behaviour {
    CURVED_COMPONENT(TrackRace, platform::Behaviour)
    static void Bind(platform::TypeBinder<TrackRace>& b);

    std::string track;

    void Update() override;

    float seconds() const { return seconds_; }
    bool finished() const { return finished_; }

private:
    float seconds_ = 0.0f;
    bool finished_ = false;
};
