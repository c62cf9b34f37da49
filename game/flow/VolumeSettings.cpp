/*
 * Turns the stored whole-number volumes into fractions for the listener; without the cast, integer
 * division would give 0 below full volume.
 */
#include "game/flow/VolumeSettings.h"

#include "game/keys/SettingsKeys.h"
#include "platform/audio/AudioListener.h"

void VolumeSettings::ApplyStored() {
    platform::AudioListener::soundVolume = static_cast<float>(Settings::SoundVolume()) / Settings::kFullVolume;
    platform::AudioListener::musicVolume = static_cast<float>(Settings::MusicVolume()) / Settings::kFullVolume;
}
