#pragma once

#include "platform/engine/EngineSystem.h"

namespace platform {

class Engine;

/// The debug key: F1 turns the guide view of the render system on and off. It lives above input
/// and rendering so that neither has to know the other. Add it before the render system: the
/// toggle then takes effect in the frame the key goes down.
class GuideToggle final : public EngineSystem {
public:
    explicit GuideToggle(Engine& engine) : engine_(engine) {}
    void Render() override;

private:
    Engine& engine_;
};

}  // namespace platform
