#include "splines/mesh/WeldAndSmooth.h"

#include "splines/mesh/NullReferenceError.h"

using namespace platform;

namespace {
// Normals this close to a right angle count as a crease: lofted creases at exactly 90 degrees come
// out with rounding noise of either sign, and must not be bevelled by it.
constexpr float kCreaseCosine = 1e-4f;
}  // namespace

void WeldAndSmooth(const LoftingGroup& group, ManagedMesh& first, ManagedMesh& second) {
    const float threshold = group.WeldingDistance * group.WeldingDistance;
    std::vector<Vector3>& firstVertices = Required(first.vertices, "vertices");
    std::vector<Vector3>& secondVertices = Required(second.vertices, "vertices");
    for (size_t p = 0; p < firstVertices.size(); ++p) {
        for (size_t q = 0; q < secondVertices.size(); ++q) {
            if ((firstVertices[p] - secondVertices[q]).sqrMagnitude() >= threshold) continue;
            if (group.Weld) secondVertices[q] = firstVertices[p];
            if (!group.SmoothNormals) continue;
            Vector3& a = Required(first.normals, "normals").at(p);
            Vector3& b = Required(second.normals, "normals").at(q);
            if (Vector3::Dot(a, b) > kCreaseCosine) {
                const Vector3 bisector = Vector3::Slerp(a, b, 0.5f);
                a = bisector;
                b = bisector;
            }
        }
    }
}
