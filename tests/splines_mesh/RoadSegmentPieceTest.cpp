/*
 * Checks the geometry of the generated road piece and compares it with the mesh file that ships as
 * content. Winding, normals, tangents and uv are tested against each other triangle by triangle,
 * so an error in one channel shows against the rest. The last test demands exact equality with the
 * shipped file, so a change to the generator needs the same change in that file.
 */
#include "splines/mesh/RoadSegmentPiece.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/geometry/MeshAsset.h"
#include "platform/scene/ReadContext.h"

using namespace platform;

namespace {
/// Reads content files the way scene loading does, failing the test on any refusal.
class ContentFolder final : public ReadContext {
public:
    [[noreturn]] void Fail(const std::string& problem) override { throw std::runtime_error(problem); }
    GameObject* FindById(const std::string&) override { return nullptr; }
    GameObject* LoadTemplate(const std::string& path) override { Fail("no templates here: " + path); }
    // Resolves paths against the content folder, so the mesh loads from the same relative path on
    // any machine that builds the tests.
    std::filesystem::path ContentPath(const std::string& path) override {
        return std::filesystem::path(CURVED_CONTENT_DIR) / path;
    }
};
}  // namespace

// All three corners must carry exactly the face's own normal. Faces that point different ways
// therefore cannot share vertices, which keeps the edges hard.
TEST(RoadSegmentPiece, FacesAreWoundTowardsTheirNormals) {
    const MeshPtr piece = BuildRoadSegmentPiece();
    const auto& v = piece->vertices();
    const auto& t = piece->triangles();
    // The loop reads three indices at a time, so a partial triangle would run past the end.
    ASSERT_EQ(0u, t.size() % 3);
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).normalized();
        for (int corner = 0; corner < 3; ++corner) {
            EXPECT_EQ(face, piece->normals()[t[i + corner]]) << "triangle " << i / 3;
        }
    }
}

TEST(RoadSegmentPiece, TangentsFollowUAndTheirSignFollowsV) {
    const MeshPtr piece = BuildRoadSegmentPiece();
    const auto& t = piece->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // Per triangle, the texture-space derivative of position along u and along v.
        const Vector3 p0 = piece->vertices()[t[i]], p1 = piece->vertices()[t[i + 1]], p2 = piece->vertices()[t[i + 2]];
        const Vector2 w0 = piece->uv()[t[i]], w1 = piece->uv()[t[i + 1]], w2 = piece->uv()[t[i + 2]];
        const Vector3 e1 = p1 - p0, e2 = p2 - p0;
        const float du1 = w1.x - w0.x, dv1 = w1.y - w0.y, du2 = w2.x - w0.x, dv2 = w2.y - w0.y;
        // Inverts the 2x2 system that expresses both edges through the u and v directions. For uv
        // (0, 0), (0, 1), (1, 1) the determinant is 0 * 1 - 1 * 1 = -1, which gives e2 - e1 along
        // u and e1 along v. A triangle with no uv area would divide by zero.
        const float r = 1.0f / (du1 * dv2 - du2 * dv1);
        const Vector3 dPdu = ((e1 * dv2 - e2 * dv1) * r).normalized();
        const Vector3 dPdv = ((e2 * du1 - e1 * du2) * r).normalized();
        const Vector4 tangent = piece->tangents()[t[i]];
        const Vector3 direction{tangent.x, tangent.y, tangent.z};
        EXPECT_NEAR(1.0f, Vector3::Dot(direction, dPdu), 1e-5f) << "triangle " << i / 3;
        // The sign in w picks which of the two perpendicular directions is the bitangent, so it
        // must flip where the texture is mirrored.
        const Vector3 bitangent = Vector3::Cross(piece->normals()[t[i]], direction) * tangent.w;
        EXPECT_NEAR(1.0f, Vector3::Dot(bitangent, dPdv), 1e-5f) << "triangle " << i / 3;
    }
}

TEST(RoadSegmentPiece, IsAKerbedSlabOneMetreLong) {
    const MeshPtr piece = BuildRoadSegmentPiece();
    // The piece spans x from -4.5 to 4.5, a width of 9, and its underside is at -0.3.
    EXPECT_EQ((Vector3{-4.5f, -0.3f, -0.5f}), piece->bounds().min());
    EXPECT_NEAR(0.15f, piece->bounds().max().y, 1e-6f);
    EXPECT_EQ(4.5f, piece->bounds().max().x);
    int upward = 0;
    for (const Vector3& n : piece->normals()) upward += n == Vector3{0, 1, 0} ? 1 : 0;
    EXPECT_EQ(12, upward);  // road surface and two kerb tops
}

TEST(RoadSegmentPiece, ShippedMeshFileMatchesTheGenerator) {
    ContentFolder context;
    const MeshPtr shipped = LoadMeshAsset("meshes/road_segment.json", context);
    const MeshPtr built = BuildRoadSegmentPiece();
    // Must stop the test on a mismatch, because the loop below uses one index for both meshes.
    ASSERT_EQ(built->vertexCount(), shipped->vertexCount());
    EXPECT_EQ(built->triangles(), shipped->triangles());
    for (int i = 0; i < built->vertexCount(); ++i) {
        EXPECT_EQ(built->vertices()[i], shipped->vertices()[i]);
        EXPECT_EQ(built->normals()[i], shipped->normals()[i]);
        EXPECT_EQ(built->uv()[i], shipped->uv()[i]);
        EXPECT_EQ(built->tangents()[i], shipped->tangents()[i]);
    }
}
