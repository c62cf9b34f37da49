#include "game/race/CarUIClass.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

void CarUIClass::Bind(RecordBinder<CarUIClass>& b) {
    b.Field("tachometerNeedle", &CarUIClass::tachometerNeedle)
        .Field("barShiftGUI", &CarUIClass::barShiftGUI)
        .Field("speedText", &CarUIClass::speedText)
        .Field("GearText", &CarUIClass::GearText);
}
