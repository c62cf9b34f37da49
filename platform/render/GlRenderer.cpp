/*
 * Draws a frame of the scene with OpenGL ES: the world once per camera, then the overlay on top. A
 * camera pass picks its target, clears it, stores the view, lights and sky in members, and draws
 * solid meshes, the sky, blended meshes and finally lines, particles and text. The mesh and sprite
 * methods read those members, so the order inside a pass matters. Lit programs keep their uniforms
 * between draws, and two counters tell which of them are out of date. Below full scale the world
 * waits in an offscreen target until the overlay step stretches it onto the window.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/FogDetail.h"
#include "platform/render/GizmoLines.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/GpuTextureCache.h"
#include "platform/render/LitPrograms.h"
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
#include "platform/render/ViewFrustum.h"
#include "platform/render/WorldShaderSource.h"
#include "platform/render/WorldUniforms.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

/// Constant light so faces turned from every light are not black.
constexpr float kAmbient = 0.25f;

// Normals need the inverse transpose to stay perpendicular to a surface that is scaled unevenly.
// With x scaled by 2, a normal's x is multiplied by 0.5. The local matrix holds the plain inverse;
// reading it with row and column swapped does the transposing.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    const Matrix4x4 inverseTranspose = model.inverse();
    std::array<float, 9> out{};
    // Column-major 3×3 of the inverse transpose: element (row, column) = inverse(column, row).
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) out[static_cast<size_t>(column * 3 + row)] = inverseTranspose(column, row);
    }
    return out;
}

/// How much the model matrix stretches lengths at most: its longest axis.
float LargestScale(const Matrix4x4& model) {
    float largest = 0.0f;
    for (int column = 0; column < 3; ++column) {
        const Vector3 axis{model(0, column), model(1, column), model(2, column)};
        largest = std::max(largest, axis.sqrMagnitude());
    }
    // Squared lengths are compared so that one root is enough: a scale of (1, 3, 2) gives 1, 9 and
    // 4, and the result is 3.
    return std::sqrt(largest);
}

/// The scene's directional lights as the lit shader takes them, in fixed arrays.
struct DirectionalLights {
    // Lights filled in so far; each takes three consecutive floats in both arrays.
    GLsizei count = 0;
    std::array<float, WorldShaderSource::kMaxDirectionalLights * 3> towards{}, color{};
};

class GlesRenderer final : public GlRenderer {
public:
    explicit GlesRenderer(OverlayContext& overlay) : overlay_(overlay) {}
    // The texture names stay 0 until Build reaches them, so a renderer whose Build stopped
    // half-way can be destroyed too.
    ~GlesRenderer() override {
        FreeWorldTarget();
        if (fontTexture_) glDeleteTextures(1, &fontTexture_);
        if (particleTexture_) glDeleteTextures(1, &particleTexture_);
    }

    // Stops at the first program that fails and leaves its message in `error`; Create then drops
    // the whole renderer.
    bool Build(std::string& error) {
        // The variant of a sunlit, textured, fogged surface, built now so that a broken source shows at start.
        if (!lit_.Get({.directionalLights = 1, .pointLights = 0, .textured = true, .fogged = true}, error)) return false;
        if (!unlit_.Build("unlit", WorldShaderSource::kUnlitVertex, WorldShaderSource::kUnlitFragment, error)) return false;
        if (!overlayRenderer_.Build(error)) return false;
        if (!sky_.Build(error)) return false;
        // Must follow the build of the program, because uniform locations exist only once it is
        // linked.
        unlitWorld_ = WorldUniforms(unlit_);

        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImFontAtlas& atlas = *overlay_.font()->ContainerAtlas;
        // The pixels belong to the atlas, so they are not freed here.
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        fontTexture_ = GpuTextureCache::Create(width, height, pixels);
        // ImGui puts this id into the draw commands for its text, which is how the overlay finds
        // the font texture. TextMesh labels use the same texture directly.
        atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
        // A round spot fading evenly to its rim.
        const auto spot = GeneratedTextures::RoundSpotPixels(32, [](float t) { return t; });
        particleTexture_ = GpuTextureCache::Create(32, 32, spot.data());
        return true;
    }

    // The counters are zeroed here alone, so they add up over all the cameras of a frame, and the
    // draw calls over the overlay as well.
    void BeginFrame() override {
        drawCalls_ = 0;
        meshTriangles_ = 0;
    }

    void ClearScreen() override {
        // Goes straight to the window whatever the render scale is; there is no scaled world to
        // stretch in a frame without cameras.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::width(), Screen::height());
        // glClear obeys the depth mask, so the depth buffer would keep its old contents if writes
        // were still off.
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& visible, const ViewFrustum& frustum,
                    const std::vector<GizmoShape>& gizmos, bool firstCamera) override {
        // Borrowed from the caller for this pass; DrawLit reads it to leave out tiles.
        frustum_ = &frustum;
        // A new number makes the uniforms of every lit variant count as stale, so UseLit sends
        // this camera's view, lights and fog again on first use.
        ++cameraPass_;
        BindWorldTarget();
        Clear(camera, firstCamera);
        view_ = camera.worldToCameraMatrix();
        projection_ = camera.projectionMatrix();
        cameraPosition_ = camera.transform()->position();
        // Null when no sky is active. That also selects the unfogged lit variants and skips the
        // sky draw.
        skyLook_ = SkyLook::Active();

        glEnable(GL_DEPTH_TEST);
        // Depth is cleared to the far value, and LEQUAL still lets through a fragment lying
        // exactly at that depth.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // The world's front faces wind clockwise on screen.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        GatherLights();
        OrderMeshes(visible);
        DrawMeshes(solidOrder_, false);
        // The sky comes after the solid meshes, whose depth is then in the buffer, and before the
        // blended surfaces, which need the colour behind them to be there already.
        if (skyLook_) {
            sky_.Draw(*skyLook_, projection_ * view_, cameraPosition_, TowardsSun());
            ++drawCalls_;
        }

        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5 over
        // alpha 1 gives 0.5 + 0.5 × 1 = 1. With the colour factors it would be 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the solid ones but write no depth, so they do
        // not cut holes in what is drawn behind or after them.
        glDepthMask(GL_FALSE);
        // Blended meshes, ribbons and quads show from both sides, whichever way their triangles
        // wind.
        glDisable(GL_CULL_FACE);
        DrawMeshes(blendedOrder_, true);
        DrawSprites(camera, visible, gizmos);
        glDepthMask(GL_TRUE);

        meshes_.ReleaseUnused();
        textures_.ReleaseUnused();
    }

    // Only stored here; the next DrawCamera picks it up when it binds its target.
    void SetRenderScale(int percent) override { renderScale_ = percent; }

    void DrawOverlay(ImDrawData* drawData) override {
        // Runs even when there is no overlay data, because this is the only step that brings a
        // scaled world to the window.
        PresentWorld();
        if (drawData) drawCalls_ += overlayRenderer_.Draw(*drawData);
    }

    int drawCalls() const override { return drawCalls_; }
    long meshTriangles() const override { return meshTriangles_; }

private:
    /// Where this frame's world is drawn: the window, or below full scale a target of the scaled
    /// size (made again when the window's size changes), stretched onto the window later.
    void BindWorldTarget() {
        if (renderScale_ >= 100) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, Screen::width(), Screen::height());
            return;
        }
        // Multiplying before dividing keeps the integer result right: 1280 at 75 percent is 96000
        // / 100 = 960, while 75 / 100 first would give 0. The lower bound of 1 keeps a very small
        // window from asking for an empty target.
        const int width = std::max(1, Screen::width() * renderScale_ / 100);
        const int height = std::max(1, Screen::height() * renderScale_ / 100);
        // The stored size is 0 × 0 while no target exists, so the first scaled pass makes one.
        // Later cameras and frames of the same size reuse it.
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
        // Renderbuffers are enough because the result is only blitted, never sampled as a texture.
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
        // A zero name means there is no target. Setting names and sizes back to 0 below makes a
        // second call do nothing and the next scaled pass build a new target.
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
        // Cleared so that the world is presented once. Otherwise a later frame without cameras
        // would have this old picture stretched over its black screen.
        worldInTarget_ = false;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, worldTarget_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only colour is copied: the overlay needs no world depth, and GL allows linear filtering
        // in a blit for colour alone.
        glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, Screen::width(), Screen::height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Skybox and SolidColor clear colour and depth, Nothing clears neither, and any other flag
    // clears depth only. The first camera of a frame clears both whatever its flags, to black when
    // they ask for no colour, so nothing of the previous frame shows through.
    void Clear(const Camera& camera, bool firstCamera) {
        GLbitfield mask = GL_DEPTH_BUFFER_BIT;
        const bool colour = camera.clearFlags == Camera::ClearFlags::Skybox || camera.clearFlags == Camera::ClearFlags::SolidColor;
        if (colour || firstCamera) {
            const Color c = colour ? camera.backgroundColor : Color::black();
            glClearColor(c.r, c.g, c.b, 1.0f);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (camera.clearFlags == Camera::ClearFlags::Nothing && !firstCamera) return;
        // Depth writes must be on for glClear to reach the depth buffer.
        glDepthMask(GL_TRUE);
        glClear(mask);
    }

    // glUniform calls act on the program in use, so the caller must have called Use on the program
    // that `u` belongs to. The lit and unlit programs get the same curvature values here, which
    // keeps their geometry bending alike.
    void SetWorldUniforms(const WorldUniforms& u) {
        glUniformMatrix4fv(u.view, 1, GL_FALSE, view_.data());
        glUniformMatrix4fv(u.projection, 1, GL_FALSE, projection_.data());
        glUniform1f(u.curvatureX, Shader::GetGlobalFloat("_CurvatureX"));
        glUniform1f(u.curvatureY, Shader::GetGlobalFloat("_CurvatureY"));
        glUniform1f(u.distance, Shader::GetGlobalFloat("_Dist"));
        // The sampler reads unit 0 and unit 0 is made active, so the plain glBindTexture calls of
        // the draw methods reach it.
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
            // Directional lights past the shader's limit are dropped, in the order the scene
            // visits them.
            if (light->type == Light::Type::Directional && directional_.count < WorldShaderSource::kMaxDirectionalLights) {
                // Stored as the direction from the surface to the light, hence the minus sign. The
                // second light has index 1 and fills floats 3 to 5.
                const Vector3 to = -light->transform()->forward();
                const auto at = static_cast<size_t>(directional_.count++) * 3;
                std::copy_n(std::array{to.x, to.y, to.z}.begin(), 3, directional_.towards.begin() + static_cast<long>(at));
                std::copy_n(std::array{c.r, c.g, c.b}.begin(), 3, directional_.color.begin() + static_cast<long>(at));
            } else if (light->type == Light::Type::Point) {
                // The floor keeps the range above zero even when the light's own range is zero or
                // negative.
                pointLights_.Add({light->transform()->position(), std::max(light->range, 1e-4f), c});
            }
        });
    }

    void SetDirectionalLights(const WorldUniforms& u) {
        // The ambient used without a sky; UseLit calls SetAir after this, and an active sky then
        // replaces it with its own.
        glUniform3f(u.ambient, kAmbient, kAmbient, kAmbient);
        if (directional_.count > 0) {
            glUniform3fv(u.directionalTowards, directional_.count, directional_.towards.data());
            glUniform3fv(u.directionalColor, directional_.count, directional_.color.data());
        }
    }

    /// Sends the point lights of one draw, unless the variant's last draw had the same ones.
    void SetPointLights(LitPrograms::Variant& variant, const PointLightSet::Selection& selection) {
        // Uniform values stay in a program between draws, so an equal selection needs no upload. A
        // selection holds indices into this pass's lights, which mean nothing in another pass;
        // that is why UseLit resets the remembered one when a new pass begins.
        if (variant.sentPointLights && *variant.sentPointLights == selection) return;
        variant.sentPointLights = selection;
        std::array<float, PointLightSet::kMaxPerDraw * 4> positionRange{};
        std::array<float, PointLightSet::kMaxPerDraw * 3> color{};
        for (int i = 0; i < selection.count; ++i) {
            // Packs position and range as four floats and colour as three, so the light in slot 1
            // fills floats 4 to 7 and 3 to 5.
            const PointLight& light = pointLights_[selection.which[static_cast<size_t>(i)]];
            const auto at = static_cast<size_t>(i);
            std::copy_n(std::array{light.position.x, light.position.y, light.position.z, light.range}.begin(), 4,
                        positionRange.begin() + static_cast<long>(at * 4));
            std::copy_n(std::array{light.color.r, light.color.g, light.color.b}.begin(), 3, color.begin() + static_cast<long>(at * 3));
        }
        if (selection.count > 0) {
            glUniform4fv(variant.uniforms.pointPositionRange, selection.count, positionRange.data());
            glUniform3fv(variant.uniforms.pointColor, selection.count, color.data());
        }
    }

    /// What a lit mesh's draws share, whichever variants its tiles need.
    struct LitDraw {
        // A reference, so the matrix must outlive the draw.
        const Matrix4x4& model;
        std::array<float, 9> normalMatrix;
        Color color;
        Color emission;
        bool textured = false;
        bool pixelFog = false;
    };

    /// A lit mesh, tile by tile: tiles outside the view are left out (the ground reaches far past
    /// the fog every way), and consecutive tiles reached by the same point lights share a draw.
    void DrawLit(const GpuMeshCache::Buffers& buffers, const LitDraw& draw) {
        // Marks the per-mesh uniforms in every variant as stale, so DrawLitRun sends them again
        // for this mesh.
        ++meshDraw_;
        // A mesh of at most one tile is drawn whole without a further view test, since its
        // renderer has already passed the frustum.
        if (buffers.tiles->size() <= 1) {
            DrawLitRun(draw,
                       pointLights_.count() == 0 ? PointLightSet::Selection{} : pointLights_.Reaching(draw.model.MultiplyBounds(buffers.bounds)),
                       0, buffers.indexCount);
            return;
        }
        int runFirst = 0;
        int runCount = 0;
        PointLightSet::Selection runLights;
        for (const MeshTile& tile : *buffers.tiles) {
            const Bounds box = draw.model.MultiplyBounds(tile.bounds);
            if (!frustum_->Intersects(box)) continue;
            const PointLightSet::Selection lights = pointLights_.count() == 0 ? PointLightSet::Selection{} : pointLights_.Reaching(box);
            // One draw covers one unbroken index range, so a tile joins the run only if it starts
            // where the run ends. Three tiles of 300 indices with equal lights make one draw of
            // 900; if the middle one is out of view, the third starts at 600 instead of 300 and a
            // second draw is needed.
            if (runCount > 0 && lights == runLights && tile.firstIndex == runFirst + runCount) {
                runCount += tile.indexCount;
                continue;
            }
            if (runCount > 0) DrawLitRun(draw, runLights, runFirst, runCount);
            runFirst = tile.firstIndex;
            runCount = tile.indexCount;
            runLights = lights;
        }
        // Sends the last run, which the loop leaves open; the count is still 0 when every tile was
        // out of view.
        if (runCount > 0) DrawLitRun(draw, runLights, runFirst, runCount);
    }

    /// One draw of a lit mesh's indices with the variant for its lights.
    void DrawLitRun(const LitDraw& draw, const PointLightSet::Selection& lights, int first, int count) {
        // The light counts are part of the variant's features, so runs with different numbers of
        // point lights may use different programs within one mesh.
        LitPrograms::Variant* variant = UseLit({.directionalLights = directional_.count,
                                                .pointLights = lights.count,
                                                .textured = draw.textured,
                                                .fogged = skyLook_ != nullptr,
                                                .pixelFog = draw.pixelFog});
        if (!variant) return;
        // Sent once per mesh and variant: a mesh whose runs switch back and forth between two
        // variants uploads its matrices and colours once to each.
        if (variant->preparedDraw != meshDraw_) {
            variant->preparedDraw = meshDraw_;
            const WorldUniforms& u = variant->uniforms;
            glUniformMatrix4fv(u.model, 1, GL_FALSE, draw.model.data());
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, draw.normalMatrix.data());
            glUniform4f(u.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
            glUniform3f(u.emission, draw.emission.r, draw.emission.g, draw.emission.b);
        }
        SetPointLights(*variant, lights);
        DrawIndices(first, count);
    }

    /// The lit variant for `features`, in use and holding this camera pass's view, lights and
    /// air; null (the draw is left out) when it does not build.
    LitPrograms::Variant* UseLit(const WorldShaderSource::LitFeatures& features) {
        std::string error;
        LitPrograms::Variant* variant = lit_.Get(features, error);
        if (!error.empty()) LogError("the lit shader: " + error);
        if (!variant) return nullptr;
        if (variant != litInUse_) {
            // The program must be in use before any of the uniforms below are set, since they go
            // to the current program.
            variant->program.Use();
            litInUse_ = variant;
        }
        // A variant first needed late in a pass is set up at that point, and variants the pass
        // never needs cost nothing.
        if (variant->preparedPass != cameraPass_) {
            variant->preparedPass = cameraPass_;
            SetWorldUniforms(variant->uniforms);
            SetDirectionalLights(variant->uniforms);
            SetAir(variant->uniforms);
            variant->sentPointLights.reset();
        }
        return variant;
    }

    void DrawIndices(int first, int count) {
        // With a buffer bound, the last argument is a byte offset into it: first = 300 becomes
        // 1200. The indices come from the bound vertex array, so the caller must bind the mesh's
        // array first.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(GLuint)));
        ++drawCalls_;
        meshTriangles_ += count / 3;
    }

    /// Where the sky's sun sits: against the first enabled directional light, else high ahead.
    static Vector3 TowardsSun() {
        for (Light* light : Engine::Current().activeScene().FindObjectsOfType<Light>()) {
            if (light->enabled() && light->type == Light::Type::Directional) return -light->transform()->forward();
        }
        // Already of length 1 within rounding, as 0.36 + 0.64 = 1.
        return Vector3{0.0f, 0.6f, 0.8f}.normalized();
    }

    /// The scene's sky sets the fog and the ambient term of the lit pass; without one, no fog.
    void SetAir(const WorldUniforms& u) {
        if (!skyLook_) return;  // the unfogged variants have no air to set
        glUniform3f(u.cameraPosition, cameraPosition_.x, cameraPosition_.y, cameraPosition_.z);
        // Fog takes the sky's horizon colour, so distant meshes fade towards the colour of the sky
        // behind them.
        const Color fog = skyLook_->horizonColor;
        glUniform3f(u.fogColor, fog.r, fog.g, fog.b);
        glUniform2f(u.fogRange, skyLook_->fogStart, skyLook_->fogEnd);
        const Color ambient = skyLook_->ambientColor;
        glUniform3f(u.ambient, ambient.r, ambient.g, ambient.b);
    }

    /// This pass's meshes: solid ones nearest first, blended ones farthest first.
    void OrderMeshes(const std::vector<Renderer*>& visible) {
        meshDraws_.clear();
        solidOrder_.clear();
        blendedOrder_.clear();
        for (Renderer* renderer : visible) {
            auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
            if (!meshRenderer) continue;
            const MeshFilter* filter = meshRenderer->GetComponent<MeshFilter>();
            // DrawMeshes uses the filter and mesh without checking them, so renderers lacking
            // either are dropped here.
            if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles().empty()) continue;
            const MaterialPtr& material = meshRenderer->sharedMaterial();
            // A mesh without a material counts as solid and is later drawn white.
            const bool transparent = material && material->transparent();
            (transparent ? blendedOrder_ : solidOrder_).push_back({.index = static_cast<int>(meshDraws_.size()), .bounds = meshRenderer->worldBounds()});
            // Must come after the entry above, which takes the current size as the index this
            // element is about to get.
            meshDraws_.push_back({meshRenderer, filter});
        }
        // Near solid meshes first lets the depth test reject hidden fragments behind them.
        // Blending instead needs the far surfaces in place before the near ones.
        SortNearestFirst(solidOrder_, cameraPosition_);
        SortFarthestFirst(blendedOrder_, cameraPosition_);
    }

    // The solid pass picks a lit variant per run of tiles; the blended pass uses the unlit program
    // for whole meshes, so those get no lights or fog from here. Both expect OrderMeshes to have
    // filled the lists for this pass.
    void DrawMeshes(const std::vector<OrderedDraw>& order, bool transparentPass) {
        bool unlitPrepared = false;
        litInUse_ = nullptr;  // another program has been in use since
        for (const OrderedDraw& draw : order) {
            const auto [meshRenderer, filter] = meshDraws_[static_cast<size_t>(draw.index)];
            const MaterialPtr material = meshRenderer->sharedMaterial();
            // Waits for the first blended mesh, so an empty list changes no GL state for the unlit
            // program.
            if (transparentPass && !unlitPrepared) {
                unlit_.Use();
                SetWorldUniforms(unlitWorld_);
                unlitPrepared = true;
            }
            const Matrix4x4& model = meshRenderer->transform()->localToWorldMatrix();
            const Color color = material ? material->color : Color::white();
            const unsigned texture = textures_.Get(material ? material->mainTexture : nullptr);
            glBindTexture(GL_TEXTURE_2D, texture);
            const GpuMeshCache::Buffers buffers = meshes_.Get(filter->sharedMesh);
            glBindVertexArray(buffers.vertexArray);
            if (transparentPass) {
                glUniformMatrix4fv(unlitWorld_.model, 1, GL_FALSE, model.data());
                glUniform4f(unlitWorld_.color, color.r, color.g, color.b, color.a);
                DrawIndices(0, buffers.indexCount);
            } else {
                // A material that ends up with the shared white texture takes the untextured
                // variant. The fog choice measures the longest edge in world units at most: an
                // edge of 2 under a largest scale of 3 counts as 6.
                DrawLit(buffers, {.model = model,
                                  .normalMatrix = NormalMatrix(model),
                                  .color = color,
                                  .emission = material ? material->emission : Color::black(),
                                  .textured = texture != textures_.white(),
                                  .pixelFog = skyLook_ && FogDetail::NeedsPixelFog(buffers.longestEdge * LargestScale(model),
                                                                                   skyLook_->fogStart, skyLook_->fogEnd)});
            }
        }
        // The index buffer binding belongs to the vertex array, so leaving one bound would let a
        // later buffer bind alter that mesh.
        glBindVertexArray(0);
    }

    // Gathers lines, particles and text into three batches, so each kind costs at most one draw
    // call per camera. Lines and labels come from `visible`, while particle systems are taken from
    // the scene and are therefore not limited to the view.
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
        // The camera's own axes span the particle quads, which turns them to face it.
        const Vector3 right = camera.transform()->right();
        const Vector3 up = camera.transform()->up();
        Engine::Current().activeScene().ForEachObjectOfType<ParticleSystem>([&](ParticleSystem* system) {
            if (system->enabled()) AppendParticleQuads(*system, right, up, particles_);
        });
        AppendGizmoLines(gizmos, cameraPosition_, lines_);

        // Needed even after the blended meshes, because with none of those the unlit program was
        // not set up in this pass.
        unlit_.Use();
        SetWorldUniforms(unlitWorld_);
        // One identity model serves all the batches, so their vertices must already be in world
        // space; colours likewise come from the vertices, with plain white here.
        glUniformMatrix4fv(unlitWorld_.model, 1, GL_FALSE, Matrix4x4::identity().data());
        glUniform4f(unlitWorld_.color, 1, 1, 1, 1);
        // No depth is written here, so a later batch covers an earlier one where they overlap:
        // particles go over lines, and text over both.
        DrawSpriteBatch(lines_, linesMesh_, textures_.white());
        DrawSpriteBatch(particles_, particlesMesh_, particleTexture_);
        DrawSpriteBatch(text_, textMesh_, fontTexture_);
        glBindVertexArray(0);
    }

    void DrawSpriteBatch(const SpriteGeometry& geometry, const MeshPtr& mesh, unsigned texture) {
        if (geometry.empty()) return;
        // The batch's mesh object is refilled for every camera and then fetched from the cache
        // like any other mesh.
        geometry.CopyTo(*mesh);
        const GpuMeshCache::Buffers buffers = meshes_.Get(mesh);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(buffers.vertexArray);
        // Does not go through DrawIndices, which would add these triangles to the mesh count.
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
    LitPrograms lit_;
    LitPrograms::Variant* litInUse_ = nullptr;  // the lit variant GL has in use, if any
    unsigned cameraPass_ = 0;                    // counts camera passes, so variants know when they were last set up
    unsigned meshDraw_ = 0;                      // counts lit meshes drawn, likewise
    GlProgram unlit_;
    WorldUniforms unlitWorld_;
    OverlayRenderer overlayRenderer_;
    SkyPass sky_;
    // Looked up anew in each camera pass; null means no sky, and so no fog.
    const SkyLook* skyLook_ = nullptr;
    const ViewFrustum* frustum_ = nullptr;  // this camera pass's
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    unsigned fontTexture_ = 0;
    unsigned particleTexture_ = 0;
    SpriteGeometry lines_, particles_, text_;
    /// This pass's meshes in scene order, and the orders they are drawn in (kept between frames).
    struct MeshDraw {
        MeshRenderer* renderer;
        const MeshFilter* filter;
    };
    std::vector<MeshDraw> meshDraws_;
    std::vector<OrderedDraw> solidOrder_, blendedOrder_;
    DirectionalLights directional_;
    PointLightSet pointLights_;
    MeshPtr linesMesh_ = DynamicMesh("lines");
    MeshPtr particlesMesh_ = DynamicMesh("particles");
    MeshPtr textMesh_ = DynamicMesh("text");
    Matrix4x4 view_;
    Matrix4x4 projection_;
    Vector3 cameraPosition_;
    int drawCalls_ = 0;
    long meshTriangles_ = 0;
    int renderScale_ = 100;
    unsigned worldTarget_ = 0, worldColor_ = 0, worldDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool worldInTarget_ = false;  // this frame's world waits in the target
};

}  // namespace

// Building is kept out of the constructor so that a failure can be returned as null with its
// message; the half-built renderer is destroyed on the way out.
std::unique_ptr<GlRenderer> GlRenderer::Create(OverlayContext& overlay, std::string& error) {
    auto renderer = std::make_unique<GlesRenderer>(overlay);
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

}  // namespace platform
