#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/GlProgram.h"

namespace platform {

class SkyLook;

/// Paints a SkyLook's gradient and sun behind the world: one screen-filling triangle on the far
/// plane, drawn after the opaque world with the depth test on, so only the pixels the world left
/// empty are shaded (transparent things are drawn over it afterwards).
class SkyPass {
public:
    SkyPass() = default;
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    bool Build(std::string& error);
    /// `viewProjection` is the camera's unbent view and projection; `towardsSun` a unit vector.
    void Draw(const SkyLook& sky, const Matrix4x4& viewProjection, Vector3 cameraPosition, Vector3 towardsSun);

private:
    GlProgram program_;
    unsigned vertexArray_ = 0;
    int inverseViewProjection_ = -1, cameraPosition_ = -1, zenith_ = -1, horizon_ = -1, sun_ = -1, towardsSun_ = -1,
        sunCos_ = -1;
};

}  // namespace platform
