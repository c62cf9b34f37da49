#include "platform/render/WorldShaderSource.h"

#include <string>

namespace platform::WorldShaderSource {

// GLSL ES wants the #version directive at the very start of the source, so this macro opens every
// constant.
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

// Shared by both lit shaders: how thick the fog is at a world point, a smooth step by straight
// distance from the camera, so it stays put while the horizon bends.
const char* const kLitFog = R"(
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
float Fog(vec3 world) {
    float t = clamp((distance(world, uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
)";

// The lit shaders after their variant's #defines (see LitDefines). The counts and switches are
// constants so that a software rasteriser runs no loop or branch per vertex or pixel: the loops
// unroll and the unused parts compile away.
//
// What is the same across a face is worked out per vertex: the ambient and directional light,
// the glow and the fog. The world is built of flat faces (one normal per face), so sunlight per
// vertex is exactly sunlight per pixel there, and the fog's gentle ramp over hundreds of metres
// shows no seams between vertices. Point lights fall off within metres, so they stay per pixel.
const char* const kLitVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uDirectionalTowards[MAX_DIRECTIONAL];
uniform vec3 uDirectionalColor[MAX_DIRECTIONAL];
uniform vec3 uEmission;
#if POINT_LIGHTS > 0 || PIXEL_FOG
out vec3 vWorldPosition;
#endif
#if POINT_LIGHTS > 0
out vec3 vNormal;
out vec4 vAlbedo;
out vec3 vLight;
#else
out vec4 vShaded;
#endif
#if TEXTURED
out vec2 vUV;
#endif
#if FOGGED && !PIXEL_FOG
out float vFog;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 light = uAmbient + uEmission;
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        light += uDirectionalColor[i] * max(dot(n, uDirectionalTowards[i]), 0.0);
    }
    vec4 albedo = uColor * aColor;
#if POINT_LIGHTS > 0 || PIXEL_FOG
    vWorldPosition = world.xyz;
#endif
#if POINT_LIGHTS > 0
    vNormal = n;
    vAlbedo = albedo;
    vLight = light;
#else
    vShaded = vec4(albedo.rgb * light, albedo.a);
#endif
#if TEXTURED
    vUV = aUV;
#endif
#if FOGGED && !PIXEL_FOG
    vFog = Fog(world.xyz);
#endif
    gl_Position = uProjection * BendView(uView * world);
}
)";

const char* const kLitFragmentBody = R"(
#if POINT_LIGHTS > 0 || PIXEL_FOG
in vec3 vWorldPosition;
#endif
#if POINT_LIGHTS > 0
in vec3 vNormal;
in vec4 vAlbedo;
in vec3 vLight;
uniform vec4 uPointPositionRange[MAX_POINT];
uniform vec3 uPointColor[MAX_POINT];
#else
in vec4 vShaded;
#endif
#if TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
#if FOGGED
uniform vec3 uFogColor;
#if !PIXEL_FOG
in float vFog;
#endif
#endif
out vec4 fragColor;
void main() {
#if POINT_LIGHTS > 0
    vec3 n = normalize(vNormal);
    vec3 light = vLight;
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 towards = uPointPositionRange[i].xyz - vWorldPosition;
        float distance = length(towards);
        float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, towards / max(distance, 1e-4)), 0.0) * fade * fade;
    }
    vec4 shaded = vec4(vAlbedo.rgb * light, vAlbedo.a);
#else
    vec4 shaded = vShaded;
#endif
#if TEXTURED
    shaded *= texture(uTexture, vUV);
#endif
#if FOGGED && PIXEL_FOG
    shaded.rgb = mix(shaded.rgb, uFogColor, Fog(vWorldPosition));
#elif FOGGED
    shaded.rgb = mix(shaded.rgb, uFogColor, vFog);
#endif
    fragColor = shaded;
}
)";

// Attribute slots match the lit shader with slot 1 left out, so one vertex layout can serve both.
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

const char* const kFlatFragment = CURVED_GLSL_HEADER R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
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

namespace {

std::string LitDefines(const LitFeatures& features) {
    return std::string(CURVED_GLSL_HEADER) + "#define MAX_DIRECTIONAL " + std::to_string(kMaxDirectionalLights) +
           "\n#define MAX_POINT " + std::to_string(kMaxPointLights) +
           "\n#define DIRECTIONAL_LIGHTS " + std::to_string(features.directionalLights) +
           "\n#define POINT_LIGHTS " + std::to_string(features.pointLights) +
           "\n#define TEXTURED " + (features.textured ? "1" : "0") +
           "\n#define FOGGED " + (features.fogged ? "1" : "0") +
           "\n#define PIXEL_FOG " + (features.fogged && features.pixelFog ? "1" : "0") + "\n" + kLitFog;
}

}  // namespace

std::string LitVertex(const LitFeatures& features) { return LitDefines(features) + CURVED_GLSL_BEND + kLitVertexBody; }

std::string LitFragment(const LitFeatures& features) { return LitDefines(features) + kLitFragmentBody; }

#undef CURVED_GLSL_BEND
#undef CURVED_GLSL_HEADER

}  // namespace platform::WorldShaderSource
