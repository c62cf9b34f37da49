#include "platform/render/Debug.h"

#include "platform/engine/Time.h"

namespace platform::Debug {
namespace {

struct FrameLines {
    int64_t frame = -1;
    std::vector<GizmoShape> lines;
};

/// This frame's list, emptied when the first line or read of a new frame arrives.
std::vector<GizmoShape>& Current() {
    static FrameLines state;
    const int64_t frame = Time::frameCount();
    if (frame != state.frame) {
        state.frame = frame;
        state.lines.clear();
    }
    return state.lines;
}

}  // namespace

void DrawLine(Vector3 from, Vector3 to, Color color) {
    Current().push_back({GizmoShape::Kind::Line, from, to, 0.0f, color});
}

void DrawRay(Vector3 from, Vector3 direction, Color color) { DrawLine(from, from + direction, color); }

const std::vector<GizmoShape>& Lines() { return Current(); }

}  // namespace platform::Debug
