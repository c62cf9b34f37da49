/*
 * Watches a test drive and settles on one verdict. Start takes the road line and the kill volume
 * from the scene, and Update then checks finish, fall, barrier, standstill and time limit in that
 * order. Decide stores the first outcome in the editor session and schedules the return to the
 * editor.
 */
#include "game/editor/TrackProof.h"

#include "game/editor/EditorSession.h"
#include "game/editor/TrackFinish.h"
#include "game/track/KillVolume.h"
#include "game/track/LevelRoad.h"
#include "platform/engine/Time.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void TrackProof::Bind(TypeBinder<TrackProof>& b) {
    // Decide invokes BackToEditor by this name, so the two strings must stay equal.
    b.Field("stuckSeconds", &TrackProof::stuckSeconds, 1.0, 600.0)
        .Field("limitSeconds", &TrackProof::limitSeconds, 5.0, 3600.0)
        .Field("returnDelay", &TrackProof::returnDelay, 0.0, 30.0)
        .Method("BackToEditor", &TrackProof::BackToEditor);
}

void TrackProof::Start() {
    line_ = RoadLine::Through(LevelRoad::Of(*gameObject()->scene()).line);
    floor_ = gameObject()->scene()->FindObjectOfType<KillVolume>();
    if (!line_.points.empty()) lastOnRoad_ = line_.points.front();
}

void TrackProof::Update() {
    if (decided_) return;
    const float dt = Time::deltaTime();
    driven_ += dt;
    if (!car_) car_ = GameObject::FindWithTag("Vehicle");
    if (FinishCrossed(*gameObject()->scene())) return Decide(true, "");
    if (floor_ && floor_->caught()) return Decide(false, "fell off the road");
    if (car_) {
        const Vector3 at = car_->transform()->position();
        const RoadLine::Spot spot = line_.Nearest(at);
        // Kept only while the car is near the road, so a fall is reported where it left.
        if (spot.distance <= RoadLine::kHalfWidth + 1.0f) lastOnRoad_ = spot.point;
        // Rocking on the spot earns nothing: with furthest_ at 50, reaching 51.9 leaves the timer
        // running and 52.1 resets it.
        if (spot.along > furthest_ + 2.0f) {
            furthest_ = spot.along;
            sinceHeadway_ = 0.0f;
        }
    }
    // Runs without a car too, so a scene where none is found ends as stuck.
    sinceHeadway_ += dt;
    // A barrier's game over shows its panel; the kill volume's case is told apart above.
    if (GameObject* panel = GameObject::Find("Game Over Panel"); panel && panel->activeInHierarchy()) {
        return Decide(false, "hit a barrier");
    }
    if (sinceHeadway_ > stuckSeconds) return Decide(false, "stuck: a slope too steep or a bend it cannot take");
    if (driven_ > limitSeconds) return Decide(false, "too slow to finish in time");
}

void TrackProof::Decide(bool passed, const char* reason) {
    decided_ = true;
    TrackProofResult& result = EditorSession::Current().proof;
    result.done = true;
    result.passed = passed;
    result.reason = reason;
    result.spot = lastOnRoad_;
    result.seconds = driven_;
    result.of = EditorSession::Current().draft;
    Invoke("BackToEditor", returnDelay);
}

void TrackProof::BackToEditor() { Scenes().LoadScene("Track Editor"); }
