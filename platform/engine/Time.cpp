/*
 * Answers questions about time by reading the Clock of whichever engine is current at the moment
 * of the call, and writes settings straight back into it, so nothing is cached here. While
 * inFixedStep is set, the delta and game-time calls switch to the physics step's values.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace platform {

float Time::deltaTime() {
    const Clock& clock = Engine::Current().clock();
    return clock.inFixedStep ? clock.fixedDelta : clock.frameDelta;
}
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) { Engine::Current().clock().fixedDelta = seconds; }
float Time::time() {
    const Clock& clock = Engine::Current().clock();
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}
float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledFrameDelta; }
float Time::timeScale() { return Engine::Current().clock().timeScale; }
// A NaN scale also ends up as 0, since it fails the comparison.
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale > 0.0f ? scale : 0.0f; }
float Time::timeSinceLevelLoad() {
    // Both readings are subtracted as doubles and only the difference is narrowed, so a long
    // session does not coarsen a short level time.
    const Clock& clock = Engine::Current().clock();
    // Inside a physics step, the steps' own time, as for time(): what a step does must not depend
    // on how the frames around it fell.
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime - clock.levelLoadFixedTime : clock.time - clock.levelLoadTime);
}
int64_t Time::frameCount() { return Engine::Current().clock().frameCount; }

int Application::targetFrameRate() { return Engine::Current().clock().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { Engine::Current().clock().targetFrameRate = framesPerSecond; }
bool Application::isPlaying() { return Engine::Current().isPlaying(); }

}  // namespace platform
