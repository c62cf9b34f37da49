#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

struct ImDrawList;

namespace platform {

template <class T>
class TypeBinder;
class UIRect;

/// Something the UI draws in its object's rectangle (a UIRect, added when missing).
/// An enabled graphic with `raycastTarget` on catches the pointers that land on it, so
/// nothing drawn under it receives them.
class Graphic : public Behaviour {
    CURVED_COMPONENT(Graphic, Behaviour)
    static void Bind(TypeBinder<Graphic>& b);

    Color color = Color::white();
    bool raycastTarget = true;

    void Awake() override;
    void OnEnable() override;

    UIRect* rect() const;
    /// Draws into an overlay list whose coordinates are ImGui's (pixels from the top left).
    virtual void Draw(ImDrawList& list) const = 0;
};

}  // namespace platform
