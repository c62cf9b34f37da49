#pragma once

#include "game/keys/SettingsKeys.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
class Text;
}  // namespace platform

/// The player's choice of on-screen steering: the touch wheel or left and right buttons. The
/// choice is kept under the preference key "Steering_Buttons" (1: buttons), so every level
/// starts with the controls the player picked last, here or on the settings screen.
class SteeringChoice : public platform::Behaviour {
    CURVED_COMPONENT(SteeringChoice, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<SteeringChoice>& b);

    static constexpr const char* kPreferenceKey = SettingsKeys::SteeringButtons;

    platform::Ref<platform::GameObject> wheel;
    platform::Ref<platform::GameObject> buttons;
    /// Names the steering in use, on the button that changes it.
    platform::Ref<platform::Text> label;

    void Start() override;
    /// Switches to the other kind of steering and remembers it.
    void Toggle();

    bool usingButtons() const { return usingButtons_; }

private:
    void Show();

    bool usingButtons_ = false;
};
