#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBinder;

/// One screen back on Esc (the phone's back action), or from an on-screen button bound to `Back`:
/// loads `backScene`, the home scene unless the scene says otherwise. Screens with a menu of their
/// own handle the key themselves.
class BackKey final : public Behaviour {
    CURVED_COMPONENT(BackKey, Behaviour)

public:
    static void Bind(TypeBinder<BackKey>& b);

    int backScene = 0;

    void Back();
    void Update() override;

private:
    bool leaving_ = false;
};

}  // namespace platform
