#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

template <class T>
class TypeBinder;
class GameObject;

/// One screen back on Esc (the phone's back action), or from an on-screen button bound to `Back`:
/// closes `panel` when it is open (a page or question over the screen), otherwise loads
/// `backScene`, the home scene unless the scene says otherwise; -1 stays (the home screen itself).
/// Screens with a menu of their own handle the key themselves.
class BackKey final : public Behaviour {
    CURVED_COMPONENT(BackKey, Behaviour)

public:
    static void Bind(TypeBinder<BackKey>& b);

    int backScene = 0;
    Ref<GameObject> panel;

    void Back();
    void Update() override;

private:
    bool leaving_ = false;
};

}  // namespace platform
