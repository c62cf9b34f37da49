/*
 * Looks up the world shaders' uniforms by name in one go, so drawing code can use plain integers.
 * The names must match the GLSL in WorldShaderSource exactly, since a misspelt one yields only an
 * ignored location.
 */
#include "platform/render/WorldUniforms.h"

#include "platform/render/GlProgram.h"

namespace platform {

// Locations belong to the program they came from, so each program needs its own set. For the light
// arrays the bare name gives the first element's location.
WorldUniforms::WorldUniforms(const GlProgram& program)
    : model(program.Uniform("uModel")),
      view(program.Uniform("uView")),
      projection(program.Uniform("uProjection")),
      color(program.Uniform("uColor")),
      texture(program.Uniform("uTexture")),
      curvatureX(program.Uniform("_CurvatureX")),
      curvatureY(program.Uniform("_CurvatureY")),
      distance(program.Uniform("_Dist")),
      normalMatrix(program.Uniform("uNormalMatrix")),
      ambient(program.Uniform("uAmbient")),
      directionalTowards(program.Uniform("uDirectionalTowards")),
      directionalColor(program.Uniform("uDirectionalColor")),
      pointPositionRange(program.Uniform("uPointPositionRange")),
      pointColor(program.Uniform("uPointColor")),
      emission(program.Uniform("uEmission")),
      cameraPosition(program.Uniform("uCameraPosition")),
      fogColor(program.Uniform("uFogColor")),
      fogRange(program.Uniform("uFogRange")) {}

}  // namespace platform
