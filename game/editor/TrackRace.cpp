/*
 * Adds up frame time until the finish line is crossed, then hands the total to TrackRecords once,
 * in milliseconds.
 */
#include "game/editor/TrackRace.h"

#include <cmath>

#include "game/editor/TrackFinish.h"
#include "game/editor/TrackRecords.h"
#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

void TrackRace::Bind(platform::TypeBinder<TrackRace>& b) { b.Field("track", &TrackRace::track); }

void TrackRace::Update() {
    if (finished_) return;
    seconds_ += platform::Time::deltaTime();
    if (!FinishCrossed(*gameObject()->scene())) return;
    finished_ = true;
    // 65.32 seconds becomes 65320, and RecordTime stores it only if it beats the best.
    TrackRecords::RecordTime(track, static_cast<int32_t>(std::lround(seconds_ * 1000.0f)));
}
