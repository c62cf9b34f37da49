#pragma once

#include <cstdint>

namespace platform {

/// Clock values of the running engine, read by game code as Time::deltaTime() and friends.
struct Clock {
    double time = 0.0;             // game time at the start of this frame, seconds
    double levelLoadTime = 0.0;    // game time when the active scene finished loading
    float frameDelta = 0.0f;       // duration of the last frame
    float fixedDelta = 0.02f;      // physics step
    float maximumDelta = 1.0f / 3.0f;  // a longer frame is clamped to this for simulation
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

/// Static view of the current engine's clock.
namespace Time {
/// The last frame's duration, or the physics step inside FixedUpdate.
float deltaTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float time();
float timeSinceLevelLoad();
int64_t frameCount();
}  // namespace Time

namespace Application {
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool isPlaying();
}  // namespace Application

}  // namespace platform
