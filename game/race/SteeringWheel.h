#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
}  // namespace platform

class SteeringWheelRotateBack;

/// An on-screen wheel turned with one finger. The accumulated turn is published, scaled to
/// the full-lock value, in the static `axis`. Its object's pointer events drive it: down grabs,
/// each drag step turns, the end of the drag lets the spin-back component take over.
class SteeringWheel : public platform::Behaviour,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
    CURVED_COMPONENT(SteeringWheel, platform::Behaviour)
    static void Bind(platform::TypeBinder<SteeringWheel>& b);

    /// The published steering value, shared by every wheel and kept across scenes.
    static float axis;

    platform::Ref<platform::GameObject> steeringWheel;
    platform::Ref<SteeringWheelRotateBack> backToZeroDegreeRotation;
    float maxAngle = 360.0f;
    float returnValue = 180.0f;
    bool spinBackToCenter = true;
    int spinBackToCenterPositionSpeed = 500;
    /// Accumulated turn in degrees, positive clockwise on screen.
    float rotation = 0.0f;

    /// An angle difference brought into (-180, 180].
    static float WrapDegrees(float degrees);

    void OnPointerDown(const platform::PointerEventData& data) override;
    void RotateWheel(const platform::PointerEventData& data);
    void OnDragEnd();

    void OnDrag(const platform::PointerEventData& data) override { RotateWheel(data); }
    void OnEndDrag(const platform::PointerEventData&) override { OnDragEnd(); }

    /// Republishes `axis` from `rotation`.
    void PublishAxis() const;

private:
    /// The finger's angle around the wheel in radians, measured from straight up, clockwise.
    float FingerAngle(platform::Vector2 screenPoint) const;
    float WheelZ() const;
    void SetWheelZ(float degrees);

    float zRot = 0.0f;
    float angle = 0.0f;
};
