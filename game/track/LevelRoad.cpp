#include "game/track/LevelRoad.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "splines/former/SplineFormer.h"
#include "splines/mesh/LoftingGroup.h"

using namespace platform;

namespace {

constexpr const char* kRoadName = "Road";
// The verges beside the road carry a car too, but they are its edge, not more road to drive.
constexpr const char* kVergeTag = "verge";
// The road piece the level kit lofts is 9 m wide; a road without a readable piece is taken as that.
constexpr float kDefaultHalfWidth = 4.5f;

float HalfWidthOf(const LoftingGroup& group, const SplineFormer& spline) {
    if (!group.SegmentMesh || group.SegmentMesh->vertices().empty()) return kDefaultHalfWidth;
    float reach = 0.0f;
    for (const Vector3& v : group.SegmentMesh->vertices()) reach = std::max(reach, std::fabs(v.x));
    return reach * spline.SegmentScale.x;
}

// Metres along the sampled line at a fraction of the spline (samples are even in that fraction).
float AlongAt(const std::vector<float>& walked, float fraction) {
    const float at = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(walked.size() - 1);
    const size_t i = std::min(static_cast<size_t>(at), walked.size() - 2);
    return walked[i] + (walked[i + 1] - walked[i]) * (at - static_cast<float>(i));
}

}  // namespace

LevelRoad LevelRoad::Of(const Scene& scene, float spacing) {
    LevelRoad road;
    for (const auto& object : scene.objects()) {
        if (object->name != kRoadName) continue;
        if (auto* spline = object->GetComponent<SplineFormer>()) {
            road.spline = spline;
            break;
        }
    }
    if (!road.spline || road.spline->Nodes.size() < 2) return road;
    for (const auto& node : road.spline->Nodes) {
        if (!node) return road;
    }
    // Node values are what a running spline keeps up to date; a scene still being vetted has none yet.
    road.spline->RefreshNodesValues();
    road.spline->RecalculateValues();
    const float polygon = std::max(road.spline->SplineLength(), 1.0f);
    const int samples = std::clamp(static_cast<int>(polygon / std::max(spacing, 0.1f)) + 1, 2, 20000);
    road.line = road.spline->GetSplinePoints(samples);
    std::vector<float> walked(road.line.size(), 0.0f);
    for (size_t i = 1; i < road.line.size(); ++i) walked[i] = walked[i - 1] + (road.line[i] - road.line[i - 1]).magnitude();
    road.length = walked.back();
    if (road.spline->LoftingGroups) {
        for (const auto& group : *road.spline->LoftingGroups) {
            if (!group || !group->MeshCollider || group->MeshCollider->gameObject()->tag == kVergeTag) continue;
            road.surface.push_back({AlongAt(walked, group->StartPosition), AlongAt(walked, group->EndPosition),
                                    HalfWidthOf(*group, *road.spline)});
        }
    }
    if (road.surface.empty()) road.surface.push_back({0.0f, road.length, kDefaultHalfWidth});
    std::sort(road.surface.begin(), road.surface.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    road.halfWidth = road.surface.front().halfWidth;
    return road;
}

float LevelRoad::HalfWidthAt(float along) const {
    float width = surface.empty() ? kDefaultHalfWidth : surface.front().halfWidth;
    for (const Stretch& stretch : surface) {
        if (stretch.from > along) break;
        width = stretch.halfWidth;
    }
    return width;
}

float LevelRoad::GapAhead(float along) const {
    // A gap is the space between the end of one stretch and the start of the next (a hair's
    // difference from rounding is none).
    constexpr float kSeam = 0.5f;
    for (size_t i = 0; i + 1 < surface.size(); ++i) {
        if (surface[i + 1].from - surface[i].to < kSeam) continue;
        if (surface[i + 1].from > along) return std::max(surface[i].to - along, 0.0f);
    }
    return -1.0f;
}
