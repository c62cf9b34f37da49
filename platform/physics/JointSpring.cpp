/*
 * Registers the three spring fields under their names, giving a numeric range with each, zero
 * being the lower end.
 */
#include "platform/physics/JointSpring.h"

#include "platform/scene/FieldCodec.h"

namespace platform {

void JointSpring::Bind(RecordBinder<JointSpring>& b) {
    b.Field("spring", &JointSpring::spring, 0, 100000000.0)
        .Field("damper", &JointSpring::damper, 0, 10000000.0)
        .Field("targetPosition", &JointSpring::targetPosition, 0, 1);
}

}  // namespace platform
