/*
 * Draws the sky with its own small GL program. Build must succeed once before Draw, since it
 * compiles the shaders and stores the uniform locations that Draw fills on each call. The vertex
 * shader turns screen corners back into world points, and the fragment shader turns those into
 * view directions to colour the gradient, glow and disc. Draw relies on the world's depth already
 * being in the buffer and changes GL state as it goes.
 */
#include "platform/render/SkyPass.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/render/SkyLook.h"

namespace platform {
namespace {

// No vertex buffer is read. Vertex 1 gives x = (1 << 2) − 1 = 3 and vertex 2 gives y = (2 << 1) −
// 1 = 3; the other coordinates are −1.
const char* const kSkyVertex = R"(#version 300 es
precision highp float;
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    // Three corners that cover the screen: (-1,-1), (3,-1), (-1,3), on the far plane.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    // Homogeneous, so it interpolates straight across the screen; divided per pixel.
    vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// uSunCos is the cosine of the disc's angular radius, so a larger dot product means nearer the
// sun's centre. The ±0.00025 band softens the rim, and the glow is added before the disc covers
// it.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec4 vFar;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSun;
uniform vec3 uTowardsSun;
uniform float uSunCos;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w - uCameraPosition);
    // Below the horizon the sky keeps the horizon colour: the fog colour, so a bent-away world
    // edge melts into it.
    float up = max(direction.y, 0.0);
    vec3 colour = mix(uHorizon, uZenith, pow(up, 0.42));
    float towards = dot(direction, uTowardsSun);
    float disc = smoothstep(uSunCos - 0.00025, uSunCos + 0.00025, towards);
    float glow = pow(max(towards, 0.0), 48.0) * 0.45;
    fragColor = vec4(mix(colour + uSun * glow, uSun, disc), 1.0);
}
)";

}  // namespace

// Deleting needs the GL context to be current still; a pass that was never built holds 0 and makes
// no GL call.
SkyPass::~SkyPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool SkyPass::Build(std::string& error) {
    if (!program_.Build("sky", kSkyVertex, kSkyFragment, error)) return false;
    inverseViewProjection_ = program_.Uniform("uInverseViewProjection");
    cameraPosition_ = program_.Uniform("uCameraPosition");
    zenith_ = program_.Uniform("uZenith");
    horizon_ = program_.Uniform("uHorizon");
    sun_ = program_.Uniform("uSun");
    towardsSun_ = program_.Uniform("uTowardsSun");
    sunCos_ = program_.Uniform("uSunCos");
    // Stays without attributes, as the shader derives its corners from gl_VertexID.
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

void SkyPass::Draw(const SkyLook& sky, const Matrix4x4& viewProjection, Vector3 cameraPosition, Vector3 towardsSun) {
    program_.Use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, viewProjection.inverse().data());
    glUniform3f(cameraPosition_, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    glUniform3f(zenith_, sky.zenithColor.r, sky.zenithColor.g, sky.zenithColor.b);
    glUniform3f(horizon_, sky.horizonColor.r, sky.horizonColor.g, sky.horizonColor.b);
    glUniform3f(sun_, sky.sunColor.r, sky.sunColor.g, sky.sunColor.b);
    glUniform3f(towardsSun_, towardsSun.x, towardsSun.y, towardsSun.z);
    // A size of 0 puts the disc's edge beyond any direction.
    const float radians = sky.sunSize * 3.14159265f / 180.0f;
    // A sunSize of 2.2 degrees is 0.0384 radians, with cosine 0.99926. The dot product of unit
    // vectors cannot pass 1, so 2 hides the disc, though the glow remains.
    glUniform1f(sunCos_, sky.sunSize > 0.0f ? std::cos(radians) : 2.0f);
    // At the far plane behind everything already drawn: only the pixels the world left empty
    // are shaded.
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth is exactly 1, the usual cleared value, so GL_LESS would reject it on
    // empty pixels.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes must come back on, because glClear obeys the mask too. The depth function,
    // culling and blending stay as set above, so later passes must choose their own.
    glDepthMask(GL_TRUE);
}

}  // namespace platform
