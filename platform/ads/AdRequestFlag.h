#pragma once

#include <cstdint>

namespace platform {

/// The one process-wide request for an interstitial ad: 1 asks for one at the next frame, 0 asks
/// for nothing. Screens raise it; the ads controller alone clears it. It belongs to the process,
/// not to a scene, so a request made just before a scene load survives the load.
extern int32_t adRequestFlag;

}  // namespace platform
