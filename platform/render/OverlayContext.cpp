#include "platform/render/OverlayContext.h"

#include <imgui.h>

#include <filesystem>

#include "platform/log/Log.h"

namespace platform {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontPixels = 22.0f;
// Titles and numbers: rasterised large so big HUD digits stay sharp when scaled down.
constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kBoldFontPixels = 48.0f;
}  // namespace

OverlayContext::OverlayContext() : context_(ImGui::CreateContext()), font_(nullptr) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    // Lines anti-aliased by geometry need no texture, so they draw as well among untextured shapes.
    ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    if (std::filesystem::exists(kFontPath)) {
        font_ = io.Fonts->AddFontFromFileTTF(kFontPath, kFontPixels);
    } else {
        LogWarning(std::string("UI font missing (") + kFontPath + "); using ImGui's built-in font");
    }
    if (!font_) font_ = io.Fonts->AddFontDefault();
    // Added second, so the regular font stays ImGui's default; without the file bold text uses it.
    if (std::filesystem::exists(kBoldFontPath)) io.Fonts->AddFontFromFileTTF(kBoldFontPath, kBoldFontPixels);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas
}

// The font lives in the context's atlas and goes with it, so font_ is not freed separately.
OverlayContext::~OverlayContext() { ImGui::DestroyContext(context_); }

float OverlayContext::fontPixelSize() const { return font_->FontSize; }

void OverlayContext::BeginFrame(int width, int height, float deltaTime) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui asserts on a zero step; a paused or first frame still needs a positive one.
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    ImGui::NewFrame();
}

// The returned data belongs to ImGui and stays valid only until the next NewFrame.
ImDrawData* OverlayContext::EndFrame() {
    ImGui::Render();
    return ImGui::GetDrawData();
}

}  // namespace platform
