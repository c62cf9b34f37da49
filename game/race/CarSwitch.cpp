#include "game/race/CarSwitch.h"

#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void CarSwitch::Bind(TypeBinder<CarSwitch>& b) {
    b.Field("Cars", &CarSwitch::Cars).Field("MyCamera", &CarSwitch::MyCamera).Method("CurrentCarActive", &CarSwitch::CurrentCarActive);
}

void CarSwitch::CurrentCarActive(int current) {
    VehicleCamera* camera = MyCamera ? MyCamera->GetComponentInChildren<VehicleCamera>(true) : nullptr;
    for (size_t i = 0; i < Cars.size(); ++i) {
        GameObject* car = Cars[i].get();
        VehicleControl* control = car ? car->GetComponent<VehicleControl>() : nullptr;
        if (!control) continue;
        const bool chosen = static_cast<int>(i) == current;
        control->activeControl = chosen;
        if (chosen && camera) {
            camera->target = car;
            camera->Switch = 0;
            camera->cameraSwitchView = control->carSetting.cameraSwitchView;
        }
    }
}
