#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The privacy screen ("GoogleUmpScene"): the player accepts or declines personalised ads,
/// the choice is stored, and the game goes home. The back button goes home without changing the
/// choice; the scene's BackKey does the same for Esc.
class AdConsentScreen : public platform::Behaviour {
    CURVED_COMPONENT(AdConsentScreen, platform::Behaviour)
    static void Bind(platform::TypeBinder<AdConsentScreen>& b);

    /// Shows the choice stored now; may be left empty.
    platform::Ref<platform::Text> currentChoiceLabel;

    void Start() override;

    void Accept();
    void Decline();
    void Back();

private:
    void ShowCurrentChoice();
    void GoHome();
    bool leaving_ = false;
};
