#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace Curvato::Demos::Scripts {

/// The way out of a demo scene: Esc (the phone's back action) or an on-screen button bound to
/// `GoHome` loads the home scene.
class BackToHome : public platform::Behaviour {
    CURVED_COMPONENT(BackToHome, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<BackToHome>& b);

    void GoHome();
    void Update() override;

    int homeBuildIndex = 0;
};

}  // namespace Curvato::Demos::Scripts
