/*
 * Loads the saved steering choice on start, flips and saves it on Toggle, and shows the matching
 * controls and label through Show in both cases.
 */
#include "game/race/SteeringChoice.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Text.h"

using namespace platform;

void SteeringChoice::Bind(TypeBinder<SteeringChoice>& b) {
    b.Field("wheel", &SteeringChoice::wheel)
        .Field("buttons", &SteeringChoice::buttons)
        .Field("label", &SteeringChoice::label)
        .Method("Toggle", &SteeringChoice::Toggle);
}

void SteeringChoice::Start() {
    // Any stored value other than 1 selects the wheel.
    usingButtons_ = PlayerPrefs::GetInt(kPreferenceKey) == 1;
    Show();
}

void SteeringChoice::Toggle() {
    usingButtons_ = !usingButtons_;
    PlayerPrefs::SetInt(kPreferenceKey, usingButtons_ ? 1 : 0);
    Show();
}

// Exactly one control set is active at a time; a reference left unset is skipped.
void SteeringChoice::Show() {
    if (wheel) wheel->SetActive(!usingButtons_);
    if (buttons) buttons->SetActive(usingButtons_);
    if (label) label->text = usingButtons_ ? "STEERING: BUTTONS" : "STEERING: WHEEL";
}
