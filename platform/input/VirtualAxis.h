#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;

/// An on-screen control standing in for the keys of a named axis: while held (bind a
/// HoldButton's press to `Hold` with a value and its release to `Release`) the axis reads that
/// value, as if its keys were held, for every reader of the input.
class VirtualAxis : public Behaviour {
    CURVED_COMPONENT(VirtualAxis, Behaviour)

public:
    static void Bind(TypeBinder<VirtualAxis>& b);

    void Hold(float value);
    void Release();
    bool held() const { return held_; }

    void OnDisable() override;

    std::string axisName = "Horizontal";

private:
    bool held_ = false;
};

}  // namespace platform
