#include "game/race/CurveController.h"

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

Ref<CurveController> CurveController::Static;

void CurveController::Bind(TypeBinder<CurveController>& b) {
    b.Field("startX", &CurveController::startX, -0.1, 0.1)
        .Field("startY", &CurveController::startY, -0.1, 0.1)
        .Field("EndX", &CurveController::EndX, -0.1, 0.1)
        .Field("EndY", &CurveController::EndY, -0.1, 0.1)
        .Field("SpeedToChange", &CurveController::SpeedToChange, 0, 100)
        .Field("TimeToChange", &CurveController::TimeToChange, 0, 3600)
        .Field("TargetX", &CurveController::TargetX, -0.1, 0.1)
        .Field("TargetY", &CurveController::TargetY, -0.1, 0.1)
        .Field("Distance", &CurveController::Distance, 0, 10000)
        .Field("canUpdate", &CurveController::canUpdate)
        .Method("XCurve", &CurveController::XCurve)
        .Method("YCurve", &CurveController::YCurve);
}

// Pitch and yaw are kept and the roll is replaced: a curvature of 0.002 gives 4 degrees.
Quaternion CurveController::CameraRoll() const {
    const Vector3 euler = camTrans->localEulerAngles();
    return Quaternion::Euler(euler.x, euler.y, CurveX * kRollPerCurve);
}

void CurveController::Awake() {
    startX = Random::Shared().Range(-0.002f, 0.002f);
    startY = Random::Shared().Range(-0.002f, 0.002f);
    Camera* camera = Camera::main();
    // Stays null without a main camera, so each rotation below is guarded.
    camTrans = camera ? camera->transform() : nullptr;
    CurveX = TargetX = startX;
    CurveY = TargetY = startY;
    Shader::SetGlobalFloat("_CurvatureX", startX);
    Shader::SetGlobalFloat("_CurvatureY", startY);
    TargetX = EndX;
    TargetY = -EndY;
    // The sideways target flips a quarter as often as the vertical one.
    InvokeRepeating("XCurve", 4.0f * TimeToChange, 4.0f * TimeToChange);
    InvokeRepeating("YCurve", TimeToChange, TimeToChange);
    Static = this;
    if (camTrans.get()) camTrans->SetLocalRotation(CameraRoll());
    Shader::SetGlobalFloat("_CurvatureX", TargetX);
    Shader::SetGlobalFloat("_CurvatureY", TargetY);
    Shader::SetGlobalFloat("_Dist", Distance);
}

void CurveController::Update() {
    if (!canUpdate) return;
    // The clamp stops a long frame from overshooting the target; a speed of 2 over 0.02 s closes
    // 4% of the gap.
    CurveX += (TargetX - CurveX) * Mathf::Clamp01(SpeedToChange * Time::deltaTime());
    CurveY += (TargetY - CurveY) * Mathf::Clamp01(SpeedToChange * Time::deltaTime());
    Shader::SetGlobalFloat("_CurvatureX", CurveX);
    Shader::SetGlobalFloat("_CurvatureY", CurveY);
    Shader::SetGlobalFloat("_Dist", Distance);
    if (camTrans.get()) camTrans->SetLocalRotation(Quaternion::Lerp(camTrans->localRotation(), CameraRoll(), std::min(1.0f, 10.0f * Time::deltaTime())));
}
