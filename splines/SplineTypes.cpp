#include "splines/SplineTypes.h"

#include "splines/former/ProceduralSpline.h"
#include "splines/former/Randomizer.h"
#include "splines/former/SplineFormer.h"
#include "splines/former/SplineNode.h"
#include "platform/scene/TypeBinder.h"

void RegisterSplineTypes(platform::TypeRegistry& registry) {
    using platform::RegisterComponent;
    RegisterComponent<Assets::Curvato::Demos::Scripts::ProceduralSpline>(registry);
    RegisterComponent<Randomizer>(registry);
    RegisterComponent<SplineFormer>(registry);
    RegisterComponent<SplineNode>(registry);
}
