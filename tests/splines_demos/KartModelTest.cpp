/*
 * Checks the generated kart meshes and the model that puts them together. The mesh tests work on
 * plain geometry: edge pairing shows that a solid has no holes, a signed volume shows which way
 * its faces look, and vertex colours show the paint. The model tests move a kart between frames
 * and read how far the wheels rolled and where the body faces, so each needs a first frame that
 * builds the model before the kart is moved.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "platform/app/HeadlessRunner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "splines/demos/KartMeshes.h"
#include "splines/demos/KartModel.h"

using platform::Color;
using platform::MeshPtr;
using platform::Vector3;
using namespace Curvato::Demos::Scripts;

namespace {

// A solid is closed when every edge, taken in the direction one triangle runs it, is run the
// other way by exactly one other triangle (positions compared, as faces have their own vertices).
int OpenEdges(const platform::Mesh& mesh) {
    // Rounding to a ten-thousandth of a unit gives corners that different faces store separately
    // the same key despite small float differences.
    auto key = [&](int index) {
        const Vector3 p = mesh.vertices()[static_cast<size_t>(index)];
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> directed;
    const std::vector<int>& t = mesh.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The modulo closes the triangle: corners 0-1, 1-2 and 2-0.
        for (int e = 0; e < 3; ++e) ++directed[{key(t[i + e]), key(t[i + (e + 1) % 3])}];
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        // An edge counts as open if it is run twice the same way, or if its reverse is missing or
        // repeated. A lone triangle gives 3; a properly wound tetrahedron has 12 directed edges in
        // 6 opposite pairs and gives 0.
        if (count != 1 || back == directed.end() || back->second != 1) ++open;
    }
    return open;
}

// Six times the volume enclosed, positive when every face is clockwise seen from outside.
float SignedVolume(const platform::Mesh& mesh) {
    float volume = 0.0f;
    const std::vector<int>& t = mesh.triangles();
    const auto& v = mesh.vertices();
    for (size_t i = 0; i < t.size(); i += 3) {
        // Each triple product is six times the signed volume of the tetrahedron from the origin to
        // one face. The parts outside the solid cancel only if the mesh is closed, so the result
        // means something only together with OpenEdges being 0.
        volume += Vector3::Dot(v[static_cast<size_t>(t[i])], Vector3::Cross(v[static_cast<size_t>(t[i + 1])], v[static_cast<size_t>(t[i + 2])]));
    }
    return volume;
}

TEST(KartMeshes, BodyAndWheelAreClosedSolidsWithinALowPolyBudget) {
    const MeshPtr body = KartMeshes::Body({1, 0, 0, 1}, {1, 1, 1, 1});
    const MeshPtr wheel = KartMeshes::Wheel();
    for (const MeshPtr& mesh : {body, wheel}) {
        EXPECT_EQ(OpenEdges(*mesh), 0) << mesh->name;
        EXPECT_GT(SignedVolume(*mesh), 0.0f) << mesh->name;
        EXPECT_EQ(mesh->colors().size(), mesh->vertices().size());
    }
    EXPECT_LT(body->vertexCount() + 4 * wheel->vertexCount(), 2000) << "a kart is a few hundred faces";
    // Painted in its main colour and trimmed in its accent; the kart stands on the ground.
    int red = 0, white = 0;
    for (const Color& c : body->colors()) {
        // The comparison adds 1 or 0. It relies on the mesh keeping the exact colours passed to
        // Body, with no shading mixed in.
        red += c == Color(1, 0, 0, 1);
        white += c == Color(1, 1, 1, 1);
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
    EXPECT_GE(body->bounds().min().y, 0.0f);
    for (const KartMeshes::WheelPlace& place : KartMeshes::WheelPlaces()) {
        // A centre as high as the radius puts the lowest point of the wheel at y = 0.
        EXPECT_NEAR(place.centre.y, place.radius, 1e-6f) << "wheels touch the ground";
    }
}

TEST(KartMeshes, ShadowFadesFromTheMiddleToTheRim) {
    const MeshPtr shadow = KartMeshes::Shadow();
    ASSERT_GT(shadow->vertexCount(), 8);
    EXPECT_GT(shadow->colors().front().a, 0.3f);
    // Vertex 0 is the middle, and every later one must be fully transparent for the fade to end at
    // the rim.
    for (size_t i = 1; i < shadow->colors().size(); ++i) EXPECT_EQ(shadow->colors()[i].a, 0.0f);
    for (const Vector3& n : shadow->normals()) EXPECT_EQ(n, Vector3::up());
    // Seen from above, the triangles are clockwise: their cross product points up.
    const auto& v = shadow->vertices();
    const auto& t = shadow->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 n = Vector3::Cross(v[static_cast<size_t>(t[i + 1])] - v[static_cast<size_t>(t[i])],
                                         v[static_cast<size_t>(t[i + 2])] - v[static_cast<size_t>(t[i])]);
        EXPECT_GT(n.y, 0.0f);
    }
}

TEST(KartModel, DressesTheKartAndRollsItsWheelsWithTheDistanceDriven) {
    platform::HeadlessRunner runner;
    auto* kart = platform::GameObject::Create("Kart")->AddComponent<KartModel>();
    runner.Step();
    ASSERT_TRUE(kart->Model());
    EXPECT_EQ(kart->Model()->childCount(), 6) << "body, four wheels, shadow";
    for (int i = 0; i < kart->Model()->childCount(); ++i) {
        EXPECT_TRUE(kart->Model()->GetChild(i)->GetComponent<platform::MeshFilter>()->sharedMesh);
    }
    const float rear = KartMeshes::WheelPlaces()[2].radius;
    kart->transform()->SetPosition({0, 0, rear * 0.5f});  // half a radian of the rear wheel
    runner.Step();
    // Rolling angle is distance over radius: 0.5 radian × 57.2958 = 28.6479 degrees.
    EXPECT_NEAR(kart->Wheel(2)->localEulerAngles().x, 28.6479f, 0.01f);
    EXPECT_NEAR(platform::Quaternion::Angle(kart->Model()->rotation(), platform::Quaternion::identity()), 0.0f, 1e-3f);
}

TEST(KartModel, ARiddenKartFacesWhereItGoes) {
    platform::HeadlessRunner runner;
    auto* kart = platform::GameObject::Create("Rider")->AddComponent<KartModel>();
    kart->faceTravel = true;
    runner.Step();
    // The heading comes from the move between two frames, here from the origin straight along x.
    kart->transform()->SetPosition({3, 0, 0});
    runner.Step();
    EXPECT_NEAR((kart->Model()->forward() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-4f);
    // A frame without movement has no direction to take a heading from, so the last one has to
    // stay.
    runner.Step();  // standing still keeps the heading
    EXPECT_NEAR((kart->Model()->forward() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-4f);
}

}  // namespace
