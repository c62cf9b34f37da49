#pragma once

#include <vector>

#include "game/catalogue/VehicleCard.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The stats card beside the stage: the name and bars of whichever vehicle is on show.
class ShowroomCard : public platform::Behaviour {
    CURVED_COMPONENT(ShowroomCard, platform::Behaviour)
    static void Bind(platform::TypeBinder<ShowroomCard>& b);

    /// The stage the showroom's vehicles stand on; the card of the one whose object is active is
    /// shown.
    platform::Ref<platform::GameObject> stage;
    platform::Ref<platform::Text> nameLabel;
    platform::Ref<platform::Slider> speedBar;
    platform::Ref<platform::Slider> accelerationBar;
    platform::Ref<platform::Slider> handlingBar;

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<platform::Ref<VehicleCard>> cards_;
};
