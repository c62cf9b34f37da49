/*
 * Gathers the vehicle cards under the stage once at start, then each frame copies the first one
 * whose object is active to the label and bars.
 */
#include "game/flow/ShowroomCard.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void ShowroomCard::Bind(TypeBinder<ShowroomCard>& b) {
    b.Field("stage", &ShowroomCard::stage)
        .Field("nameLabel", &ShowroomCard::nameLabel)
        .Field("speedBar", &ShowroomCard::speedBar)
        .Field("accelerationBar", &ShowroomCard::accelerationBar)
        .Field("handlingBar", &ShowroomCard::handlingBar);
}

namespace {

void SetBar(const Ref<Slider>& bar, float value) {
    if (bar) bar->value = value;
}

}  // namespace

void ShowroomCard::Start() {
    cards_.clear();
    if (!stage) return;
    // Hidden vehicles must be in the list as well, since paging may show them later and the list
    // is not rebuilt.
    for (VehicleCard* card : stage->GetComponentsInChildren<VehicleCard>(true)) cards_.emplace_back(card);
}

void ShowroomCard::LateUpdate() {
    for (const Ref<VehicleCard>& card : cards_) {
        if (!card || !card->gameObject()->activeInHierarchy()) continue;
        if (nameLabel) nameLabel->text = card->displayName;
        SetBar(speedBar, card->speed);
        SetBar(accelerationBar, card->acceleration);
        SetBar(handlingBar, card->handling);
        // One card is enough; with none active the label and bars keep their last values.
        return;
    }
}
