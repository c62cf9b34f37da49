/*
 * Binds the three spring settings to the names under which the record binder knows them.
 */
#include "platform/physics/JointSpring.h"

#include "platform/scene/FieldCodec.h"

namespace platform {

void JointSpring::Bind(RecordBinder<JointSpring>& b) {
    b.Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
}

}  // namespace platform
