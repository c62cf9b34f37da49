/*
 * Enters the spline toolkit's components in the type registry, with one RegisterComponent call for
 * each class.
 */
#include "splines/SplineTypes.h"

#include "splines/demos/Follower.h"
#include "splines/demos/KartCamera.h"
#include "splines/demos/KartModel.h"
#include "splines/demos/KartRace.h"
#include "splines/demos/KartScript.h"
#include "splines/demos/PathIntersectionDataChecker.h"
#include "splines/demos/ReversingRider.h"
#include "splines/demos/ViewCorner.h"
#include "splines/demos/WaypointMap.h"
#include "splines/demos/WaypointRider.h"
#include "splines/former/ProceduralSpline.h"
#include "splines/former/Randomizer.h"
#include "splines/former/SplineFormer.h"
#include "splines/former/SplineNode.h"
#include "platform/scene/TypeBinder.h"

void RegisterSplineTypes(platform::TypeRegistry& registry) {
    using platform::RegisterComponent;
    // This class lives in a namespace below `Assets`, unlike the demo classes further down, so the
    // alias for those does not reach it and its name is written out.
    RegisterComponent<Assets::Curvato::Demos::Scripts::ProceduralSpline>(registry);
    // This class and the four after it are named without a namespace, while the rest go through
    // the `Demos` alias, which exists only inside this function.
    RegisterComponent<Randomizer>(registry);
    RegisterComponent<SplineFormer>(registry);
    RegisterComponent<SplineNode>(registry);
    RegisterComponent<WaypointRider>(registry);
    RegisterComponent<ReversingRider>(registry);
    namespace Demos = Curvato::Demos::Scripts;
    RegisterComponent<Demos::Follower>(registry);
    RegisterComponent<Demos::KartCamera>(registry);
    RegisterComponent<Demos::KartModel>(registry);
    RegisterComponent<Demos::KartRace>(registry);
    RegisterComponent<Demos::KartScript>(registry);
    RegisterComponent<Demos::PathIntersectionDataChecker>(registry);
    RegisterComponent<Demos::ViewCorner>(registry);
    RegisterComponent<Demos::WaypointMap>(registry);
}
