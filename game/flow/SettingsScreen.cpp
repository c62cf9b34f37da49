/*
 * Changes the player's stored settings from button presses and shows them as text. Each change
 * takes the same path: read the current value through Settings, write the new one to PlayerPrefs,
 * then call Show, which reads the settings again and rewrites the labels. No setting is cached in
 * the component, so the store is the one source of truth. A progress reset takes two presses, with
 * the confirmation panel's active state as the memory between them.
 */
#include "game/flow/SettingsScreen.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ads/AdConsentScreen.h"
#include "game/catalogue/CatalogueLists.h"
#include "game/flow/VolumeSettings.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/keys/SettingsKeys.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void SettingsScreen::Bind(TypeBinder<SettingsScreen>& b) {
    b.Field("soundLabel", &SettingsScreen::soundLabel)
        .Field("musicLabel", &SettingsScreen::musicLabel)
        .Field("steeringLabel", &SettingsScreen::steeringLabel)
        .Field("cameraLabel", &SettingsScreen::cameraLabel)
        .Field("gearboxLabel", &SettingsScreen::gearboxLabel)
        .Field("ghostLabel", &SettingsScreen::ghostLabel)
        .Field("confirmPanel", &SettingsScreen::confirmPanel)
        .Field(
            "carCount", &SettingsScreen::carCount,
            [](const nlohmann::json& data, SettingsScreen& screen, ReadContext& context) {
                CatalogueLists::ReadCount(data, screen.carCount, context);
                // The range check looks at the count just read into the screen, so it has to
                // follow the read.
                RequireWithin(screen.carCount, 0, SettingsScreen::kMostCars, data, context, "");
            },
            {RangedNumber<int>(0, SettingsScreen::kMostCars)})
        .Method("SoundDown", &SettingsScreen::SoundDown)
        .Method("SoundUp", &SettingsScreen::SoundUp)
        .Method("MusicDown", &SettingsScreen::MusicDown)
        .Method("MusicUp", &SettingsScreen::MusicUp)
        .Method("ToggleSteering", &SettingsScreen::ToggleSteering)
        .Method("ToggleCameraView", &SettingsScreen::ToggleCameraView)
        .Method("ToggleGearbox", &SettingsScreen::ToggleGearbox)
        .Method("ToggleGhost", &SettingsScreen::ToggleGhost)
        .Method("OpenPrivacy", &SettingsScreen::OpenPrivacy)
        .Method("AskReset", &SettingsScreen::AskReset)
        .Method("ConfirmReset", &SettingsScreen::ConfirmReset)
        .Method("CancelReset", &SettingsScreen::CancelReset);
}

namespace {

// Labels are optional: a screen that leaves one unset still works and just does not show that
// setting.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SettingsScreen::Start() {
    // Closes the question whatever state the scene saved it in; an open panel is what lets
    // ConfirmReset go ahead.
    if (confirmPanel) confirmPanel->SetActive(false);
    Show();
}

// Steps from the stored volume and clamps the result to 0 up to full: at 5, a step of -10 gives
// -5, which is stored as 0.
void SettingsScreen::StepVolume(bool music, int step) {
    const int now = music ? Settings::MusicVolume() : Settings::SoundVolume();
    PlayerPrefs::SetInt(music ? SettingsKeys::MusicVolume : SettingsKeys::SoundVolume, std::clamp(now + step, 0, Settings::kFullVolume));
    // ApplyStored takes the volumes from the settings, not from an argument, so the new value must
    // be written before this call.
    VolumeSettings::ApplyStored();
    Show();
}

void SettingsScreen::ToggleSteering() {
    PlayerPrefs::SetInt(SettingsKeys::SteeringButtons, Settings::SteeringButtons() ? 0 : 1);
    Show();
}

void SettingsScreen::ToggleCameraView() {
    // The test is for Chase alone: Chase turns to Hood, and whatever else is stored turns to
    // Chase.
    const CameraView next = Settings::StartView() == CameraView::Chase ? CameraView::Hood : CameraView::Chase;
    PlayerPrefs::SetInt(SettingsKeys::CameraView, static_cast<int>(next));
    Show();
}

void SettingsScreen::ToggleGhost() {
    // The key holds the opposite of what the label says: ghosts shown now means 1 is written,
    // which turns them off.
    PlayerPrefs::SetInt(SettingsKeys::GhostsOff, Settings::GhostsShown() ? 1 : 0);
    Show();
}

void SettingsScreen::ToggleGearbox() {
    PlayerPrefs::SetInt(SettingsKeys::ManualGearbox, Settings::ManualGearbox() ? 0 : 1);
    Show();
}

// Passes this scene's own build index, so that the privacy screen knows where its way back leads.
void SettingsScreen::OpenPrivacy() { AdConsentScreen::Open(Scenes().GetActiveScene().buildIndex()); }

void SettingsScreen::AskReset() {
    if (confirmPanel) confirmPanel->SetActive(true);
}

void SettingsScreen::ConfirmReset() {
    // Only from the open question: a stray call must not wipe a player's progress.
    if (!confirmPanel || !confirmPanel->activeSelf()) return;
    // The level count comes from the build list at the moment of the reset, while the car count is
    // scene data and has to keep up with the catalogue.
    Progress::Reset(carCount, SceneNumbering::LevelCount(Scenes().buildList()));
    confirmPanel->SetActive(false);
}

void SettingsScreen::CancelReset() {
    if (confirmPanel) confirmPanel->SetActive(false);
}

// Rewrites all six labels from the settings, so a caller needs to store its change first but need
// not say which one it was.
void SettingsScreen::Show() {
    SetLabel(soundLabel, std::to_string(Settings::SoundVolume()) + "%");
    SetLabel(musicLabel, std::to_string(Settings::MusicVolume()) + "%");
    SetLabel(steeringLabel, Settings::SteeringButtons() ? "BUTTONS" : "WHEEL");
    SetLabel(cameraLabel, Settings::StartView() == CameraView::Hood ? "HOOD" : "CHASE");
    SetLabel(gearboxLabel, Settings::ManualGearbox() ? "MANUAL" : "AUTOMATIC");
    SetLabel(ghostLabel, Settings::GhostsShown() ? "SHOWN" : "OFF");
}
