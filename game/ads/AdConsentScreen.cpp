/*
 * Stores the player's answer about personalised ads and returns to the scene that asked. The way
 * back crosses the scene load in the static `nextReturn_`: `Open` sets it before loading, and
 * `Start` moves it into `returnTo_`, which the buttons and the `BackKey` then use.
 */
#include "game/ads/AdConsentScreen.h"

#include "game/keys/SceneNumbering.h"
#include "platform/ads/AdConsent.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/BackKey.h"

using namespace platform;

void AdConsentScreen::Bind(TypeBinder<AdConsentScreen>& b) {
    b.Field("currentChoiceLabel", &AdConsentScreen::currentChoiceLabel)
        .Method("Accept", &AdConsentScreen::Accept)
        .Method("Decline", &AdConsentScreen::Decline)
        .Method("Back", &AdConsentScreen::Back);
}

int AdConsentScreen::nextReturn_ = SceneNumbering::Home;

void AdConsentScreen::Open(int returnTo) {
    nextReturn_ = returnTo;
    // With the load refused, no privacy screen will start and take the value, so it is put back to
    // home here; otherwise a later visit would inherit it.
    if (!Scenes().LoadScene(std::string(kSceneName))) nextReturn_ = SceneNumbering::Home;
}

void AdConsentScreen::Start() {
    returnTo_ = nextReturn_;
    nextReturn_ = SceneNumbering::Home;
    if (auto* back = GetComponent<BackKey>()) back->backScene = returnTo_;
    ShowCurrentChoice();
}

void AdConsentScreen::Accept() {
    // Once the screen is leaving, a late press must not overwrite the choice just stored.
    if (leaving_) return;
    StoreAdConsent(AdConsent::Accepted);
    GoBack();
}

void AdConsentScreen::Decline() {
    if (leaving_) return;
    StoreAdConsent(AdConsent::Declined);
    GoBack();
}

void AdConsentScreen::Back() { GoBack(); }

void AdConsentScreen::ShowCurrentChoice() {
    Text* label = currentChoiceLabel.get();
    if (!label) return;
    switch (StoredAdConsent()) {
        case AdConsent::Accepted: label->text = "Your choice now: personalised ads allowed"; break;
        case AdConsent::Declined: label->text = "Your choice now: personalised ads declined"; break;
        case AdConsent::NotAsked: label->text = "You have not chosen yet"; break;
    }
}

void AdConsentScreen::GoBack() {
    // One load per visit: a second press in the same frame must not queue another.
    if (leaving_) return;
    // Remains false if the load is refused, so the buttons still answer.
    leaving_ = Scenes().LoadScene(returnTo_);
}
