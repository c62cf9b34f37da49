/*
 * Turns stored settings into usable values whatever number the store holds. Volumes are clamped to
 * 0 to 100, and each switch or view tests for one exact value, with other numbers giving the
 * default.
 */
#include "game/keys/SettingsKeys.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"

namespace PlayerPrefs = platform::PlayerPrefs;

namespace {

int Volume(const char* key) {
    // A key never written and a volume set to 0 both read 0, so only HasKey keeps silence apart
    // from the full default.
    if (!PlayerPrefs::HasKey(key)) return Settings::kFullVolume;
    return std::clamp(PlayerPrefs::GetInt(key), 0, Settings::kFullVolume);
}

}  // namespace

int Settings::SoundVolume() { return Volume(SettingsKeys::SoundVolume); }

int Settings::MusicVolume() { return Volume(SettingsKeys::MusicVolume); }

bool Settings::SteeringButtons() { return PlayerPrefs::GetInt(SettingsKeys::SteeringButtons) == 1; }

bool Settings::ManualGearbox() { return PlayerPrefs::GetInt(SettingsKeys::ManualGearbox) == 1; }
// The key stores the off state, so an unwritten 0 shows the ghosts.
bool Settings::GhostsShown() { return PlayerPrefs::GetInt(SettingsKeys::GhostsOff) != 1; }

CameraView Settings::StartView() {
    return PlayerPrefs::GetInt(SettingsKeys::CameraView) == static_cast<int>(CameraView::Hood) ? CameraView::Hood : CameraView::Chase;
}
