#include "platform/render/WorldShaderSource.h"

#include <string>

namespace platform::WorldShaderSource {

#define CURVED_GLSL_HEADER "#version 300 es\nprecision highp float;\n"

// Shared by both world vertex shaders. The view space is OpenGL's: the camera looks down −z.
#define CURVED_GLSL_BEND                                                 \
    "uniform float _CurvatureX;\n"                                       \
    "uniform float _CurvatureY;\n"                                       \
    "uniform float _Dist;\n"                                             \
    "vec4 BendView(vec4 viewPosition) {\n"                               \
    "    float dz = max(0.0, -viewPosition.z - _Dist);\n"                \
    "    viewPosition.x += _CurvatureX * dz * dz;\n"                     \
    "    viewPosition.y -= _CurvatureY * dz * dz;\n"                     \
    "    return viewPosition;\n"                                         \
    "}\n"

const char* const kLitVertex = CURVED_GLSL_HEADER CURVED_GLSL_BEND R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * BendView(uView * world);
}
)";

// The lit fragment shader after its variant's #defines (see LitFragment). The counts and
// switches are constants so that a software rasteriser runs no per-pixel loop or branch: the
// loops unroll and the unused parts compile away.
const char* const kLitFragmentBody = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uDirectionalTowards[MAX_DIRECTIONAL];
uniform vec3 uDirectionalColor[MAX_DIRECTIONAL];
uniform vec4 uPointPositionRange[MAX_POINT];
uniform vec3 uPointColor[MAX_POINT];
uniform vec3 uEmission;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        light += uDirectionalColor[i] * max(dot(n, uDirectionalTowards[i]), 0.0);
    }
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 towards = uPointPositionRange[i].xyz - vWorldPosition;
        float distance = length(towards);
        float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, towards / max(distance, 1e-4)), 0.0) * fade * fade;
    }
    vec4 albedo = uColor * vColor;
#if TEXTURED
    albedo *= texture(uTexture, vUV);
#endif
    vec3 colour = albedo.rgb * (light + uEmission);
#if FOGGED
    // Fog by straight distance, so it stays put while the horizon bends.
    float t = clamp((distance(vWorldPosition, uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    colour = mix(colour, uFogColor, t * t * (3.0 - 2.0 * t));
#endif
    fragColor = vec4(colour, albedo.a);
}
)";

const char* const kUnlitVertex = CURVED_GLSL_HEADER CURVED_GLSL_BEND R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * BendView(uView * (uModel * vec4(aPosition, 1.0)));
}
)";

const char* const kUnlitFragment = CURVED_GLSL_HEADER R"(
in vec2 vUV;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = uColor * vColor * texture(uTexture, vUV);
}
)";

const char* const kOverlayVertex = CURVED_GLSL_HEADER R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

std::string LitFragment(const LitFeatures& features) {
    return std::string(CURVED_GLSL_HEADER) + "#define MAX_DIRECTIONAL " + std::to_string(kMaxDirectionalLights) +
           "\n#define MAX_POINT " + std::to_string(kMaxPointLights) +
           "\n#define DIRECTIONAL_LIGHTS " + std::to_string(features.directionalLights) +
           "\n#define POINT_LIGHTS " + std::to_string(features.pointLights) +
           "\n#define TEXTURED " + (features.textured ? "1" : "0") +
           "\n#define FOGGED " + (features.fogged ? "1" : "0") + "\n" + kLitFragmentBody;
}

#undef CURVED_GLSL_BEND
#undef CURVED_GLSL_HEADER

}  // namespace platform::WorldShaderSource
