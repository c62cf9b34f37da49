#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The settings screen: sound and music volume in steps, the steering the levels start with
/// (touch wheel or left/right buttons), the camera view a level starts in, the gearbox (automatic
/// or by hand), the ghost of the best run (shown or off), the way to the privacy screen, and a progress reset behind a confirmation. Every change is stored at once under the settings keys and takes
/// effect at once (volumes) or at the next level start (steering, view).
class SettingsScreen : public platform::Behaviour {
    CURVED_COMPONENT(SettingsScreen, platform::Behaviour)
    static void Bind(platform::TypeBinder<SettingsScreen>& b);

    static constexpr int kVolumeStep = 10;

    platform::Ref<platform::Text> soundLabel;
    platform::Ref<platform::Text> musicLabel;
    platform::Ref<platform::Text> steeringLabel;
    platform::Ref<platform::Text> cameraLabel;
    platform::Ref<platform::Text> gearboxLabel;
    /// Whether a level's best run drives beside the player as a ghost: "SHOWN" or "OFF".
    platform::Ref<platform::Text> ghostLabel;
    /// The question asked before progress is reset; closed until the reset button is pressed.
    platform::Ref<platform::GameObject> confirmPanel;
    /// The number of cars whose ownership a reset clears (the catalogue's cars).
    int carCount = 6;
    static constexpr int kMostCars = 1000;

    void Start() override;

    void SoundDown() { StepVolume(false, -kVolumeStep); }
    void SoundUp() { StepVolume(false, kVolumeStep); }
    void MusicDown() { StepVolume(true, -kVolumeStep); }
    void MusicUp() { StepVolume(true, kVolumeStep); }
    void ToggleSteering();
    void ToggleCameraView();
    void ToggleGearbox();
    void ToggleGhost();
    /// Opens the privacy screen; its way back leads here.
    void OpenPrivacy();
    void AskReset();
    void ConfirmReset();
    void CancelReset();

private:
    void StepVolume(bool music, int step);
    void Show();
};
