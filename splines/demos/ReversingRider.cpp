/*
 * Adds up frame time and negates the rider's speed whenever a full interval has passed.
 */
#include "splines/demos/ReversingRider.h"

#include "platform/engine/Time.h"
#include "platform/scene/TypeBinder.h"
#include "splines/demos/WaypointRider.h"

using namespace platform;


void ReversingRider::Bind(TypeBinder<ReversingRider>& b) {
    b.Field("_rider", &ReversingRider::_rider).Field("_interval", &ReversingRider::_interval, 0.01, 3600);
}

void ReversingRider::Update() {
    if (!_rider || _interval <= 0.0f) return;
    _elapsed += Time::deltaTime();
    while (_elapsed >= _interval) {
        // Keeps the remainder, so timing doesn't drift: a 9 s frame at interval 4 flips twice and
        // leaves 1.
        _elapsed -= _interval;
        _rider->SetSpeed(-_rider->Speed());
    }
}
