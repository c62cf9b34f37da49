#include "splines/mesh/WeldAndSmooth.h"

#include "splines/mesh/NullReferenceError.h"

using namespace platform;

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
            if (Vector3::Dot(a, b) > 0.0f) {
                const Vector3 bisector = Vector3::Slerp(a, b, 0.5f);
                a = bisector;
                b = bisector;
            }
        }
    }
}
