#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/GizmoLines.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/GpuTextureCache.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/LineRibbon.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OverlayContext.h"
#include "platform/render/OverlayRenderer.h"
#include "platform/render/ParticleQuads.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PointLights.h"
#include "platform/display/Screen.h"
#include "platform/render/Shader.h"
#include "platform/render/SkyLook.h"
#include "platform/render/SkyPass.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextQuads.h"
#include "platform/render/WorldShaderSource.h"
#include "platform/scene/Scene.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

/// Uniform locations of a world program; the unlit one lacks the lighting ones (-1, ignored).
struct WorldUniforms {
    int model = -1, view = -1, projection = -1, color = -1, texture = -1, textured = -1;
    int curvatureX = -1, curvatureY = -1, distance = -1;
    int normalMatrix = -1, ambient = -1;
    int directionalCount = -1, directionalTowards = -1, directionalColor = -1;
    int pointCount = -1, pointPositionRange = -1, pointColor = -1;
    int emission = -1, cameraPosition = -1, fogColor = -1, fogRange = -1;

    explicit WorldUniforms(const GlProgram& program)
        : model(program.Uniform("uModel")),
          view(program.Uniform("uView")),
          projection(program.Uniform("uProjection")),
          color(program.Uniform("uColor")),
          texture(program.Uniform("uTexture")),
          textured(program.Uniform("uTextured")),
          curvatureX(program.Uniform("_CurvatureX")),
          curvatureY(program.Uniform("_CurvatureY")),
          distance(program.Uniform("_Dist")),
          normalMatrix(program.Uniform("uNormalMatrix")),
          ambient(program.Uniform("uAmbient")),
          directionalCount(program.Uniform("uDirectionalCount")),
          directionalTowards(program.Uniform("uDirectionalTowards")),
          directionalColor(program.Uniform("uDirectionalColor")),
          pointCount(program.Uniform("uPointCount")),
          pointPositionRange(program.Uniform("uPointPositionRange")),
          pointColor(program.Uniform("uPointColor")),
          emission(program.Uniform("uEmission")),
          cameraPosition(program.Uniform("uCameraPosition")),
          fogColor(program.Uniform("uFogColor")),
          fogRange(program.Uniform("uFogRange")) {}
    WorldUniforms() = default;
};

/// Constant light so faces turned from every light are not black.
constexpr float kAmbient = 0.25f;

std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    const Matrix4x4 inverseTranspose = model.inverse();
    std::array<float, 9> out{};
    // Column-major 3×3 of the inverse transpose: element (row, column) = inverse(column, row).
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) out[static_cast<size_t>(column * 3 + row)] = inverseTranspose(column, row);
    }
    return out;
}

/// The scene's directional lights as the lit shader takes them, in fixed arrays.
struct DirectionalLights {
    GLsizei count = 0;
    std::array<float, WorldShaderSource::kMaxDirectionalLights * 3> towards{}, color{};
};

class GlesRenderer final : public GlRenderer {
public:
    explicit GlesRenderer(OverlayContext& overlay) : overlay_(overlay) {}
    ~GlesRenderer() override {
        FreeWorldTarget();
        if (fontTexture_) glDeleteTextures(1, &fontTexture_);
        if (particleTexture_) glDeleteTextures(1, &particleTexture_);
    }

    bool Build(std::string& error) {
        if (!lit_.Build("lit", WorldShaderSource::kLitVertex, WorldShaderSource::kLitFragment, error)) return false;
        if (!unlit_.Build("unlit", WorldShaderSource::kUnlitVertex, WorldShaderSource::kUnlitFragment, error)) return false;
        if (!overlayRenderer_.Build(error)) return false;
        if (!sky_.Build(error)) return false;
        litWorld_ = WorldUniforms(lit_);
        unlitWorld_ = WorldUniforms(unlit_);

        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImFontAtlas& atlas = *overlay_.font()->ContainerAtlas;
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        fontTexture_ = GpuTextureCache::Create(width, height, pixels);
        atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
        // A round spot fading evenly to its rim.
        const auto spot = GeneratedTextures::RoundSpotPixels(32, [](float t) { return t; });
        particleTexture_ = GpuTextureCache::Create(32, 32, spot.data());
        return true;
    }

    void BeginFrame() override { drawCalls_ = 0; }

    void ClearScreen() override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::width(), Screen::height());
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& visible, const std::vector<GizmoShape>& gizmos,
                    bool firstCamera) override {
        BindWorldTarget();
        Clear(camera, firstCamera);
        view_ = camera.worldToCameraMatrix();
        projection_ = camera.projectionMatrix();
        cameraPosition_ = camera.transform()->position();
        skyLook_ = SkyLook::Active();

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // The world's front faces wind clockwise on screen.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        GatherLights();
        DrawMeshes(visible, false);
        if (skyLook_) {
            sky_.Draw(*skyLook_, projection_ * view_, cameraPosition_, TowardsSun());
            ++drawCalls_;
        }

        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        DrawMeshes(visible, true);
        DrawSprites(camera, visible, gizmos);
        glDepthMask(GL_TRUE);

        meshes_.ReleaseUnused();
        textures_.ReleaseUnused();
    }

    void SetRenderScale(int percent) override { renderScale_ = percent; }

    void DrawOverlay(ImDrawData* drawData) override {
        PresentWorld();
        if (drawData) drawCalls_ += overlayRenderer_.Draw(*drawData);
    }

    int drawCalls() const override { return drawCalls_; }

private:
    /// Where this frame's world is drawn: the window, or below full scale a target of the scaled
    /// size (made again when the window's size changes), stretched onto the window later.
    void BindWorldTarget() {
        if (renderScale_ >= 100) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, Screen::width(), Screen::height());
            return;
        }
        const int width = std::max(1, Screen::width() * renderScale_ / 100);
        const int height = std::max(1, Screen::height() * renderScale_ / 100);
        if (width != targetWidth_ || height != targetHeight_) MakeWorldTarget(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, worldTarget_);
        glViewport(0, 0, width, height);
        worldInTarget_ = true;
    }

    void MakeWorldTarget(int width, int height) {
        FreeWorldTarget();
        glGenFramebuffers(1, &worldTarget_);
        glGenRenderbuffers(1, &worldColor_);
        glGenRenderbuffers(1, &worldDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, worldColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, worldDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, worldTarget_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, worldColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, worldDepth_);
        targetWidth_ = width;
        targetHeight_ = height;
    }

    void FreeWorldTarget() {
        if (worldTarget_ == 0) return;
        glDeleteFramebuffers(1, &worldTarget_);
        glDeleteRenderbuffers(1, &worldColor_);
        glDeleteRenderbuffers(1, &worldDepth_);
        worldTarget_ = worldColor_ = worldDepth_ = 0;
        targetWidth_ = targetHeight_ = 0;
    }

    /// Stretches a scaled world onto the window, smoothly, before the overlay goes on top.
    void PresentWorld() {
        if (!worldInTarget_) return;
        worldInTarget_ = false;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, worldTarget_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, Screen::width(), Screen::height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Clear(const Camera& camera, bool firstCamera) {
        GLbitfield mask = GL_DEPTH_BUFFER_BIT;
        const bool colour = camera.clearFlags == Camera::ClearFlags::Skybox || camera.clearFlags == Camera::ClearFlags::SolidColor;
        if (colour || firstCamera) {
            const Color c = colour ? camera.backgroundColor : Color::black();
            glClearColor(c.r, c.g, c.b, 1.0f);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (camera.clearFlags == Camera::ClearFlags::Nothing && !firstCamera) return;
        glDepthMask(GL_TRUE);
        glClear(mask);
    }

    void SetWorldUniforms(const WorldUniforms& u) {
        glUniformMatrix4fv(u.view, 1, GL_FALSE, view_.data());
        glUniformMatrix4fv(u.projection, 1, GL_FALSE, projection_.data());
        glUniform1f(u.curvatureX, Shader::GetGlobalFloat("_CurvatureX"));
        glUniform1f(u.curvatureY, Shader::GetGlobalFloat("_CurvatureY"));
        glUniform1f(u.distance, Shader::GetGlobalFloat("_Dist"));
        glUniform1i(u.texture, 0);
        glActiveTexture(GL_TEXTURE0);
    }

    /// The lights of this camera's frame: directional ones as they are, point lights that give
    /// any light kept for choosing per draw.
    void GatherLights() {
        directional_ = {};
        pointLights_.Clear();
        Engine::Current().activeScene().ForEachObjectOfType<Light>([&](Light* light) {
            if (!light->enabled()) return;
            const Color c = light->color * light->intensity;
            if (light->type == Light::Type::Directional && directional_.count < WorldShaderSource::kMaxDirectionalLights) {
                const Vector3 to = -light->transform()->forward();
                const auto at = static_cast<size_t>(directional_.count++) * 3;
                std::copy_n(std::array{to.x, to.y, to.z}.begin(), 3, directional_.towards.begin() + static_cast<long>(at));
                std::copy_n(std::array{c.r, c.g, c.b}.begin(), 3, directional_.color.begin() + static_cast<long>(at));
            } else if (light->type == Light::Type::Point) {
                pointLights_.Add({light->transform()->position(), std::max(light->range, 1e-4f), c});
            }
        });
    }

    void SetDirectionalLights() {
        glUniform3f(litWorld_.ambient, kAmbient, kAmbient, kAmbient);
        glUniform1i(litWorld_.directionalCount, directional_.count);
        if (directional_.count > 0) {
            glUniform3fv(litWorld_.directionalTowards, directional_.count, directional_.towards.data());
            glUniform3fv(litWorld_.directionalColor, directional_.count, directional_.color.data());
        }
        sentPointLights_.reset();
    }

    /// Sends the point lights of one draw, unless the last draw had the same ones.
    void SetPointLights(const PointLightSet::Selection& selection) {
        if (sentPointLights_ && *sentPointLights_ == selection) return;
        sentPointLights_ = selection;
        std::array<float, PointLightSet::kMaxPerDraw * 4> positionRange{};
        std::array<float, PointLightSet::kMaxPerDraw * 3> color{};
        for (int i = 0; i < selection.count; ++i) {
            const PointLight& light = pointLights_[selection.which[static_cast<size_t>(i)]];
            const auto at = static_cast<size_t>(i);
            std::copy_n(std::array{light.position.x, light.position.y, light.position.z, light.range}.begin(), 4,
                        positionRange.begin() + static_cast<long>(at * 4));
            std::copy_n(std::array{light.color.r, light.color.g, light.color.b}.begin(), 3, color.begin() + static_cast<long>(at * 3));
        }
        glUniform1i(litWorld_.pointCount, selection.count);
        if (selection.count > 0) {
            glUniform4fv(litWorld_.pointPositionRange, selection.count, positionRange.data());
            glUniform3fv(litWorld_.pointColor, selection.count, color.data());
        }
    }

    /// A lit mesh, tile by tile: consecutive tiles reached by the same point lights share a draw.
    void DrawLit(const GpuMeshCache::Buffers& buffers, const Matrix4x4& model) {
        if (pointLights_.count() == 0 || buffers.tiles->size() <= 1) {
            SetPointLights(pointLights_.count() == 0 ? PointLightSet::Selection{}
                                                     : pointLights_.Reaching(model.MultiplyBounds(buffers.bounds)));
            DrawIndices(0, buffers.indexCount);
            return;
        }
        int runFirst = 0;
        int runCount = 0;
        PointLightSet::Selection runLights;
        for (const MeshTile& tile : *buffers.tiles) {
            const PointLightSet::Selection lights = pointLights_.Reaching(model.MultiplyBounds(tile.bounds));
            if (runCount > 0 && lights == runLights) {
                runCount += tile.indexCount;
                continue;
            }
            if (runCount > 0) {
                SetPointLights(runLights);
                DrawIndices(runFirst, runCount);
            }
            runFirst = tile.firstIndex;
            runCount = tile.indexCount;
            runLights = lights;
        }
        SetPointLights(runLights);
        DrawIndices(runFirst, runCount);
    }

    void DrawIndices(int first, int count) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(GLuint)));
        ++drawCalls_;
    }

    /// Where the sky's sun sits: against the first enabled directional light, else high ahead.
    static Vector3 TowardsSun() {
        for (Light* light : Engine::Current().activeScene().FindObjectsOfType<Light>()) {
            if (light->enabled() && light->type == Light::Type::Directional) return -light->transform()->forward();
        }
        return Vector3{0.0f, 0.6f, 0.8f}.normalized();
    }

    /// The scene's sky sets the fog and the ambient term of the lit pass; without one, no fog.
    void SetAir() {
        glUniform3f(litWorld_.cameraPosition, cameraPosition_.x, cameraPosition_.y, cameraPosition_.z);
        if (!skyLook_) {
            glUniform4f(litWorld_.fogColor, 0, 0, 0, 0);
            return;
        }
        const Color fog = skyLook_->horizonColor;
        glUniform4f(litWorld_.fogColor, fog.r, fog.g, fog.b, 1.0f);
        glUniform2f(litWorld_.fogRange, skyLook_->fogStart, skyLook_->fogEnd);
        const Color ambient = skyLook_->ambientColor;
        glUniform3f(litWorld_.ambient, ambient.r, ambient.g, ambient.b);
    }

    void DrawMeshes(const std::vector<Renderer*>& visible, bool transparentPass) {
        const GlProgram& program = transparentPass ? unlit_ : lit_;
        const WorldUniforms& uniforms = transparentPass ? unlitWorld_ : litWorld_;
        bool prepared = false;
        for (Renderer* renderer : visible) {
            auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
            if (!meshRenderer) continue;
            const MeshFilter* filter = meshRenderer->GetComponent<MeshFilter>();
            if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles().empty()) continue;
            const MaterialPtr material = meshRenderer->sharedMaterial();
            const bool transparent = material && material->transparent();
            if (transparent != transparentPass) continue;
            if (!prepared) {
                program.Use();
                SetWorldUniforms(uniforms);
                if (!transparentPass) {
                    SetDirectionalLights();
                    SetAir();
                }
                prepared = true;
            }
            const Matrix4x4& model = meshRenderer->transform()->localToWorldMatrix();
            glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, model.data());
            if (!transparentPass) glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, NormalMatrix(model).data());
            const Color c = material ? material->color : Color::white();
            glUniform4f(uniforms.color, c.r, c.g, c.b, c.a);
            if (!transparentPass) {
                const Color e = material ? material->emission : Color::black();
                glUniform3f(uniforms.emission, e.r, e.g, e.b);
            }
            const unsigned texture = textures_.Get(material ? material->mainTexture : nullptr);
            glUniform1i(uniforms.textured, texture != textures_.white() ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, texture);
            const GpuMeshCache::Buffers buffers = meshes_.Get(filter->sharedMesh);
            glBindVertexArray(buffers.vertexArray);
            if (transparentPass) {
                DrawIndices(0, buffers.indexCount);
            } else {
                DrawLit(buffers, model);
            }
        }
        glBindVertexArray(0);
    }

    void DrawSprites(const Camera& camera, const std::vector<Renderer*>& visible, const std::vector<GizmoShape>& gizmos) {
        lines_.Clear();
        particles_.Clear();
        text_.Clear();
        for (Renderer* renderer : visible) {
            if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
                const Color tint = line->sharedMaterial() ? line->sharedMaterial()->color : Color::white();
                const auto times = [](Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; };
                const RibbonStyle style{line->startWidth, line->endWidth, times(line->startColor, tint),
                                        times(line->endColor, tint), line->loop};
                AppendLineRibbon(line->WorldPositions(), style, cameraPosition_, lines_);
            } else if (const auto* label = dynamic_cast<const TextMesh*>(renderer)) {
                AppendTextQuads(*label, *overlay_.font(), text_);
            }
        }
        const Vector3 right = camera.transform()->right();
        const Vector3 up = camera.transform()->up();
        Engine::Current().activeScene().ForEachObjectOfType<ParticleSystem>([&](ParticleSystem* system) {
            if (system->enabled()) AppendParticleQuads(*system, right, up, particles_);
        });
        AppendGizmoLines(gizmos, cameraPosition_, lines_);

        unlit_.Use();
        SetWorldUniforms(unlitWorld_);
        glUniformMatrix4fv(unlitWorld_.model, 1, GL_FALSE, Matrix4x4::identity().data());
        glUniform4f(unlitWorld_.color, 1, 1, 1, 1);
        DrawSpriteBatch(lines_, linesMesh_, textures_.white());
        DrawSpriteBatch(particles_, particlesMesh_, particleTexture_);
        DrawSpriteBatch(text_, textMesh_, fontTexture_);
        glBindVertexArray(0);
    }

    void DrawSpriteBatch(const SpriteGeometry& geometry, const MeshPtr& mesh, unsigned texture) {
        if (geometry.empty()) return;
        geometry.CopyTo(*mesh);
        const GpuMeshCache::Buffers buffers = meshes_.Get(mesh);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }

    static MeshPtr DynamicMesh(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->dynamic = true;
        mesh->dontSave = true;
        return mesh;
    }

    OverlayContext& overlay_;
    GlProgram lit_;
    GlProgram unlit_;
    WorldUniforms litWorld_;
    WorldUniforms unlitWorld_;
    OverlayRenderer overlayRenderer_;
    SkyPass sky_;
    const SkyLook* skyLook_ = nullptr;
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    unsigned fontTexture_ = 0;
    unsigned particleTexture_ = 0;
    SpriteGeometry lines_, particles_, text_;
    DirectionalLights directional_;
    PointLightSet pointLights_;
    std::optional<PointLightSet::Selection> sentPointLights_;  // what the lit program holds now
    MeshPtr linesMesh_ = DynamicMesh("lines");
    MeshPtr particlesMesh_ = DynamicMesh("particles");
    MeshPtr textMesh_ = DynamicMesh("text");
    Matrix4x4 view_;
    Matrix4x4 projection_;
    Vector3 cameraPosition_;
    int drawCalls_ = 0;
    int renderScale_ = 100;
    unsigned worldTarget_ = 0, worldColor_ = 0, worldDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool worldInTarget_ = false;  // this frame's world waits in the target
};

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(OverlayContext& overlay, std::string& error) {
    auto renderer = std::make_unique<GlesRenderer>(overlay);
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

}  // namespace platform
