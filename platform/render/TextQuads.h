#pragma once

#include "platform/render/SpriteGeometry.h"

struct ImFont;

namespace platform {

class TextMesh;

/// One quad per visible glyph of the label, in world space, with uv into the font atlas. Lines
/// break at '\n'; the anchor places the block's corner, edge middle or centre on the object.
void AppendTextQuads(const TextMesh& label, const ImFont& font, SpriteGeometry& out);

}  // namespace platform
