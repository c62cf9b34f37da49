#pragma once

/// The preference keys of the player's settings, beside the progress keys. Volumes are percent;
/// a volume never set reads as full, every other setting as 0.
namespace SettingsKeys {
inline constexpr const char* SoundVolume = "Settings_Sound_Volume";
inline constexpr const char* MusicVolume = "Settings_Music_Volume";
/// 1: left and right buttons; 0: the touch wheel.
inline constexpr const char* SteeringButtons = "Steering_Buttons";
/// The level camera's view at the start: one of the CameraView values.
inline constexpr const char* CameraView = "Settings_Camera_View";
/// 1: the player changes gear by hand (shift buttons, Page Up / Page Down); 0: automatic.
inline constexpr const char* ManualGearbox = "Settings_Manual_Gearbox";
/// 1: no ghost of the best run drives beside the player; 0: it does.
inline constexpr const char* GhostsOff = "Settings_Ghosts_Off";
}  // namespace SettingsKeys

/// The level camera's views a player can start in.
enum class CameraView { Chase = 0, Hood = 1 };

/// Reads of the stored settings, with their defaults.
namespace Settings {
inline constexpr int kFullVolume = 100;
/// 0 to 100; 100 when never set.
int SoundVolume();
int MusicVolume();
bool SteeringButtons();
CameraView StartView();
bool ManualGearbox();
bool GhostsShown();
}  // namespace Settings
