/*
 * Spins and bobs an object by elapsed time. Start records the resting position, and Update offsets
 * from that rather than from the current position, so the bob cannot drift.
 */
#include "game/world/CoinSpin.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void CoinSpin::Bind(TypeBinder<CoinSpin>& b) {
    b.Field("DegreesPerSecond", &CoinSpin::DegreesPerSecond, -3600, 3600).Field("Bob", &CoinSpin::Bob, 0, 10).Field("BobsPerSecond", &CoinSpin::BobsPerSecond, 0, 10);
}

void CoinSpin::Start() { restPosition_ = transform()->localPosition(); }

void CoinSpin::Update() {
    const float dt = Time::deltaTime();
    phase_ += dt;
    // Multiplying on the left turns a tilted object about its parent's vertical, not its own.
    transform()->SetLocalRotation(Quaternion::AngleAxis(DegreesPerSecond * dt, Vector3::up()) * transform()->localRotation());
    // At 0.8 bobs per second a cycle takes 1.25 s, peaking at +Bob after about 0.31 s.
    const float lift = Bob * std::sin(phase_ * BobsPerSecond * 2.0f * 3.14159265f);
    transform()->SetLocalPosition(restPosition_ + Vector3{0, lift, 0});
}
