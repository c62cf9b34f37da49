#pragma once

#include "game/editor/RoadLine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
}  // namespace platform
class KillVolume;

/// Watches the autopilot drive a draft for the editor's TEST: the finish line proves the track;
/// falling off the road, a barrier's game over, no headway for `stuckSeconds` (a slope too
/// steep, a bend it cannot take) or running past `limitSeconds` fail it at the spot the car got
/// to. The outcome goes to the editor's session and the editor opens again.
class TrackProof : public platform::Behaviour {
    CURVED_COMPONENT(TrackProof, platform::Behaviour)
    static void Bind(platform::TypeBinder<TrackProof>& b);

    float stuckSeconds = 12.0f;
    float limitSeconds = 240.0f;
    /// Seconds the outcome shows before the editor opens.
    float returnDelay = 1.5f;

    void Start() override;
    void Update() override;

    bool decided() const { return decided_; }

private:
    void Decide(bool passed, const char* reason);
    void BackToEditor();

    RoadLine line_;
    platform::Ref<platform::GameObject> car_;
    platform::Ref<KillVolume> floor_;
    platform::Vector3 lastOnRoad_;
    float driven_ = 0.0f;
    float furthest_ = 0.0f;
    float sinceHeadway_ = 0.0f;
    bool decided_ = false;
};
