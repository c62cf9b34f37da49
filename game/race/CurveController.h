#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace platform {
template <class T>
class TypeBinder;
}  // namespace platform

/// Feeds the world shaders' bend ("_CurvatureX", "_CurvatureY", "_Dist") and lets it sway:
/// each curvature chases a target whose sign flips on a timer, and the camera rolls with the
/// sideways curvature.
class CurveController : public platform::Behaviour {
    CURVED_COMPONENT(CurveController, platform::Behaviour)
    static void Bind(platform::TypeBinder<CurveController>& b);

    /// The most recently created controller; kept across scenes (reads null once it is destroyed).
    static platform::Ref<CurveController> Static;

    float startX = 0.0f;
    float startY = 0.0f;
    float EndX = 0.0f;
    float EndY = 0.0f;
    float SpeedToChange = 0.0f;
    float TimeToChange = 0.0f;
    float TargetX = 0.0f;
    float TargetY = 0.0f;
    float Distance = 0.0f;
    bool canUpdate = true;

    void Awake() override;
    void Update() override;
    void XCurve() { TargetX = -TargetX; }
    void YCurve() { TargetY = -TargetY; }

    float curveX() const { return CurveX; }
    float curveY() const { return CurveY; }

private:
    /// Roll in degrees per unit of sideways curvature.
    static constexpr float kRollPerCurve = 2000.0f;
    platform::Quaternion CameraRoll() const;

    float CurveX = 0.0f;
    float CurveY = 0.0f;
    platform::Ref<platform::Transform> camTrans;
};
