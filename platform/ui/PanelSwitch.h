#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

template <class T>
class TypeBinder;
class GameObject;

/// Opens and closes a page or question over a screen from its buttons (an extras page, a
/// confirmation); the screen's BackKey closes the same panel on Esc.
class PanelSwitch final : public Behaviour {
    CURVED_COMPONENT(PanelSwitch, Behaviour)

public:
    static void Bind(TypeBinder<PanelSwitch>& b);

    Ref<GameObject> panel;

    void Open();
    void Close();
};

}  // namespace platform
