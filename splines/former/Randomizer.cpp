/*
 * Swings the former's loft angle between -180 and 180 degrees, one full swing taking about 6.28
 * seconds of level time, and flags a rebuild each frame.
 */
#include "splines/former/Randomizer.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

void Randomizer::Bind(TypeBinder<Randomizer>& b) { b.Field("splineFormer", &Randomizer::splineFormer); }

void Randomizer::Start() { splineFormer = GetComponent<SplineFormer>(); }

void Randomizer::Update() {
    splineFormer->LoftAngle = std::sin(Time::timeSinceLevelLoad()) * 180.0f;
    splineFormer->_needRebuildMesh = true;
}
