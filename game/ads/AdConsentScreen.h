#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The privacy screen ("GoogleUmpScene"): the player accepts or declines personalised ads,
/// the choice is stored, and the game goes back to the screen that opened it (home, unless a
/// screen opened it through `Open`). The back button goes back without changing the choice; the
/// scene's BackKey does the same for Esc.
class AdConsentScreen : public platform::Behaviour {
    CURVED_COMPONENT(AdConsentScreen, platform::Behaviour)
    static void Bind(platform::TypeBinder<AdConsentScreen>& b);

    /// Shows the choice stored now; may be left empty.
    platform::Ref<platform::Text> currentChoiceLabel;

    /// The privacy screen's name in the build list.
    static constexpr const char* kSceneName = "GoogleUmpScene";

    /// Loads the privacy screen, whose way back leads to the scene `returnTo`.
    static void Open(int returnTo);

    void Start() override;

    void Accept();
    void Decline();
    void Back();

private:
    void ShowCurrentChoice();
    void GoBack();
    bool leaving_ = false;
    int returnTo_ = 0;
    /// Where the next privacy screen leads back to; taken (and put back to home) as it starts.
    static int nextReturn_;
};
