/*
 * Vets a loaded spline's lofting groups and describes the first problem found, or returns an empty
 * string when there is none. The group count is tested before any mesh is looked at.
 */
#include "splines/former/SplineFormer.h"

#include "platform/scene/GameObject.h"

namespace {
// The shipped levels loft at most 20 pieces along one road; ten thousand took 1.4 GB.
constexpr size_t kMostLoftingGroups = 256;
}  // namespace

std::string SplineFormer::CheckLoadedScene(const platform::Scene&, const std::string& file) {
    if (!LoftingGroups) return {};
    // Exactly 256 groups still pass; 257 are refused.
    if (LoftingGroups->size() > kMostLoftingGroups) {
        return file + ": object '" + gameObject()->name + "': " + std::to_string(LoftingGroups->size()) +
               " lofting groups; a road lofts at most " + std::to_string(kMostLoftingGroups);
    }
    for (size_t i = 0; i < LoftingGroups->size(); ++i) {
        const LoftingGroupPtr& group = (*LoftingGroups)[i];
        // Empty group slots are accepted, as are groups with a piece unset; only a mesh that is
        // present but has no triangles is refused.
        if (!group) continue;
        const struct {
            const char* role;
            const platform::MeshPtr& mesh;
        } pieces[] = {{"piece", group->SegmentMesh}, {"start piece", group->StartPiece}, {"end piece", group->EndPiece}};
        for (const auto& piece : pieces) {
            if (piece.mesh && piece.mesh->triangles().empty()) {
                // Groups are numbered from 1 in the message, so index 0 reads as group 1.
                return file + ": object '" + gameObject()->name + "': lofting group " + std::to_string(i + 1) + ": its " +
                       piece.role + " '" + piece.mesh->name + "' has no triangles";
            }
        }
    }
    return {};
}
