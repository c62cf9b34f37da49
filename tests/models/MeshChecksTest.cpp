#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/models/MeshChecks.h"

using namespace platform;

namespace {

// A closed tetrahedron whose faces each carry their own copies of the corners (as flat-shaded
// meshes do), with the first corner's copies moved by the case's offsets.
Mesh Tetrahedron(const std::vector<Vector3>& firstCornerCopies) {
    const Vector3 corners[] = {{0.00005f, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Outward faces, clockwise seen from outside.
    const int faces[4][3] = {{0, 1, 3}, {0, 2, 1}, {0, 3, 2}, {1, 2, 3}};
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    size_t copy = 0;
    for (const auto& face : faces) {
        for (int corner : face) {
            Vector3 v = corners[corner];
            if (corner == 0) v = v + firstCornerCopies[copy++ % firstCornerCopies.size()];
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(v);
        }
    }
    Mesh mesh("tetrahedron");
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    return mesh;
}

struct WeldCase {
    std::string name;
    std::vector<Vector3> offsets;
    bool closed;
};

class WeldTolerance : public testing::TestWithParam<WeldCase> {};

TEST_P(WeldTolerance, CopiesOfOneCornerMeetAndAGapStaysOpen) {
    const Mesh mesh = Tetrahedron(GetParam().offsets);
    EXPECT_EQ(UnmatchedEdges(mesh) == 0, GetParam().closed) << "unmatched edges: " << UnmatchedEdges(mesh);
    if (GetParam().closed) {
        const std::vector<double> volumes = PartVolumes(mesh);
        ASSERT_EQ(volumes.size(), 1u);
        EXPECT_GT(volumes[0], 0.0) << "one closed part facing outward";
    }
}

// The first corner sits at x = 0.05 mm, where a grid of tenths of a millimetre rounds: copies a
// hair either side of it are still one corner, copies a millimetre apart are a hole.
INSTANTIATE_TEST_SUITE_P(Cases, WeldTolerance,
                         testing::Values(WeldCase{"Exact", {{0, 0, 0}}, true},
                                         WeldCase{"EitherSideOfARoundingHalf", {{-1e-6f, 0, 0}, {1e-6f, 0, 0}}, true},
                                         WeldCase{"WithinATenthOfAMillimetre", {{0, 0, 0}, {0, 6e-5f, 0}}, true},
                                         WeldCase{"AMillimetreApart", {{0, 0, 0}, {0, 0, 1e-3f}}, false}),
                         [](const testing::TestParamInfo<WeldCase>& info) { return info.param.name; });

}  // namespace
