#pragma once

#include <cstdint>

namespace platform {

/// Clock values of the running engine, read by game code as Time::deltaTime() and friends.
struct Clock {
    double time = 0.0;             // game time at the start of this frame, seconds
    double unscaledTime = 0.0;     // real time the frames covered, paused or not
    double levelLoadTime = 0.0;    // game time when the active scene finished loading
    double levelLoadFixedTime = 0.0;  // physics time then
    float frameDelta = 0.0f;       // duration of the last frame, in game time
    float unscaledFrameDelta = 0.0f;
    float timeScale = 1.0f;        // game seconds per real second; 0 stops game time and physics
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
/// The last frame's real duration, also while game time is stopped (menus of a paused game).
float unscaledDeltaTime();
/// How fast game time runs: 1 normally, 0 while the game is paused (no physics steps, no
/// timed waits). Negative values are taken as 0.
float timeScale();
void SetTimeScale(float scale);
float timeSinceLevelLoad();
int64_t frameCount();
}  // namespace Time

namespace Application {
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool isPlaying();
}  // namespace Application

}  // namespace platform
