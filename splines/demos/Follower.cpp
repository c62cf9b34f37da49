#include "splines/demos/Follower.h"

#include "platform/scene/TypeBinder.h"
#include "splines/demos/PathIntersectionDataChecker.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


void Follower::Bind(TypeBinder<Follower>& b) {
    b.Field("_splineFormer", &Follower::_splineFormer)
        .Field("_target", &Follower::_target)
        .Field("_shift", &Follower::_shift, -1000, 1000);
}

void Follower::Update() {
    if (!_splineFormer || !_target || !_splineFormer->WaypointsModule) return;
    const WaypointsModule& path = *_splineFormer->WaypointsModule;
    // A fresh query, not the target's own answer: the target's point is already on the path.
    const float distance = path.GetPathIntersectionData(_target->ClosestPoint(), nullptr, WaypointPair()).PathDistance;
    transform()->SetPosition(path.GetPointAtDistance(distance + _shift));
}

}  // namespace Curvato::Demos::Scripts
