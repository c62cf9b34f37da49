/*
 * Registers the listener with the audio system, created if need be, while enabled; disabling never
 * creates a system just to leave it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace platform {

void AudioListener::OnEnable() { Engine::Current().GetOrAddSystem<AudioSystem>().Register(*this); }

void AudioListener::OnDisable() {
    if (AudioSystem* system = Engine::Current().GetSystem<AudioSystem>()) system->Unregister(*this);
}

}  // namespace platform
