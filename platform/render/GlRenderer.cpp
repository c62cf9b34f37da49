#include "platform/render/GlRenderer.h"

namespace platform {

std::unique_ptr<GlRenderer> GlRenderer::Create(OverlayContext&, std::string& error) {
    error = "the GL renderer is not built in yet";
    return nullptr;
}

}  // namespace platform
