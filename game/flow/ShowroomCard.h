#pragma once

#include <vector>

#include "game/flow/VehicleCard.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The stats card beside the stage: the name and bars of whichever vehicle is on show.
class ShowroomCard : public platform::Behaviour {
    CURVED_COMPONENT(ShowroomCard, platform::Behaviour)
    static void Bind(platform::TypeBinder<ShowroomCard>& b);

    /// The cards of the showroom's vehicles; the one whose object is active is shown.
    std::vector<platform::Ref<VehicleCard>> cards;
    platform::Ref<platform::Text> nameLabel;
    platform::Ref<platform::Slider> speedBar;
    platform::Ref<platform::Slider> accelerationBar;
    platform::Ref<platform::Slider> handlingBar;

    void LateUpdate() override;
};
