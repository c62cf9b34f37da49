/*
 * Lays out a label as textured quads. The text is split and measured first, because the anchor
 * offsets depend on the size of the whole block. A pen then walks over the glyphs in font pixels,
 * and each corner goes through one mapping that applies the anchor, the scale and the object's
 * matrix.
 */
#include "platform/render/TextQuads.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/TextMesh.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// Returns at least one line: empty text gives one empty string, and a trailing line break adds an
// empty line that still counts towards the block's height.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

float LineWidth(const ImFont& font, const std::string& line) {
    return font.CalcTextSizeA(font.FontSize, 1e9f, 0.0f, line.c_str(), line.c_str() + line.size()).x;
}

}  // namespace

void AppendTextQuads(const TextMesh& label, const ImFont& font, SpriteGeometry& out) {
    const std::vector<std::string> lines = SplitLines(label.text);
    float blockWidth = 0.0f;
    for (const std::string& line : lines) blockWidth = std::max(blockWidth, LineWidth(font, line));
    const float lineHeight = font.FontSize;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());

    using Anchor = TextMesh::Anchor;
    const bool centred = label.anchor == Anchor::UpperCenter || label.anchor == Anchor::MiddleCenter ||
                         label.anchor == Anchor::LowerCenter;
    const float left = centred ? -blockWidth * 0.5f : 0.0f;
    // Height of the block's upper edge above the object's origin. Two lines of 20 pixels give 0
    // for upper, 20 for middle and 40 for lower anchors.
    float top = 0.0f;
    if (label.anchor == Anchor::MiddleLeft || label.anchor == Anchor::MiddleCenter) top = blockHeight * 0.5f;
    if (label.anchor == Anchor::LowerLeft || label.anchor == Anchor::LowerCenter) top = blockHeight;

    const float scale = label.worldUnitsPerPixel(lineHeight);
    const Matrix4x4& toWorld = label.transform()->localToWorldMatrix();
    // Font pixels run right and down; the label's plane runs right and up.
    const auto place = [&](float x, float y) { return toWorld.MultiplyPoint3x4({(left + x) * scale, (top - y) * scale, 0.0f}); };

    float penY = 0.0f;
    for (const std::string& line : lines) {
        float penX = 0.0f;
        const char* cursor = line.c_str();
        const char* end = cursor + line.size();
        while (cursor < end) {
            unsigned int codepoint = 0;
            cursor += ImTextCharFromUtf8(&codepoint, cursor, end);
            const ImFontGlyph* glyph = font.FindGlyph(static_cast<ImWchar>(codepoint));
            if (!glyph) continue;
            // A glyph without visible pixels, such as a space, adds no quad but still advances the
            // pen.
            if (glyph->Visible) {
                // Y1 is the lower edge because font pixels run down, so the corners start at the
                // lower left and the uv list follows the same order.
                const Vector3 corners[4] = {place(penX + glyph->X0, penY + glyph->Y1), place(penX + glyph->X1, penY + glyph->Y1),
                                            place(penX + glyph->X1, penY + glyph->Y0), place(penX + glyph->X0, penY + glyph->Y0)};
                const Vector2 uv[4] = {{glyph->U0, glyph->V1}, {glyph->U1, glyph->V1}, {glyph->U1, glyph->V0}, {glyph->U0, glyph->V0}};
                out.AddQuad(corners, uv, label.color);
            }
            penX += glyph->AdvanceX;
        }
        penY += lineHeight;
    }
}

}  // namespace platform
