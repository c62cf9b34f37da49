/*
 * Turns the level's road into a strip of dressed landscape at start-up. The road's spline is
 * sampled once into a centre line, which first sizes and centres the ground plane and then feeds
 * the spreading of props. The resulting placements are sorted by distance along the road into
 * pairs of mesh builders, one plain and one glowing, and each builder that received geometry
 * becomes a child object. Without a road nothing happens; with an unknown theme the ground is
 * still moved but no props are built.
 */
#include "game/world/RoadsideScenery.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace {

/// The level's road: the spline former on the object tagged "street", else the first one.
SplineFormer* FindRoad() {
    // A tagged object that carries no former is passed over, so it does not end the search.
    for (GameObject* object : GameObject::FindGameObjectsWithTag("street")) {
        if (auto* former = object->GetComponent<SplineFormer>()) return former;
    }
    const auto formers = Engine::Current().activeScene().FindObjectsOfType<SplineFormer>();
    return formers.empty() ? nullptr : formers.front();
}

/// Half the width of the road segment mesh, kerbs included, before the former's scale.
constexpr float kSegmentHalfWidth = 4.5f;
/// Side of the builtin plane mesh.
constexpr float kPlaneSize = 10.0f;

}  // namespace

void RoadsideScenery::Bind(TypeBinder<RoadsideScenery>& b) {
    b.Field("Theme", &RoadsideScenery::Theme)
        .Field("Seed", &RoadsideScenery::Seed, 0, 1000000000)
        .Field("Density", &RoadsideScenery::Density, 0, 10)
        .Field("StretchLength", &RoadsideScenery::StretchLength, 1, 10000)
        .Field("Glow", &RoadsideScenery::Glow, 0, 10)
        .Field("Ground", &RoadsideScenery::Ground)
        .Field("GroundMargin", &RoadsideScenery::GroundMargin, 0, 10000);
}

void RoadsideScenery::Start() {
    SplineFormer* road = FindRoad();
    if (!road) {
        LogWarning("Scenery of '" + gameObject()->name + "': the scene has no road to dress");
        return;
    }
    // A length that is not positive is treated as not measured yet. The sample count follows from
    // it: 1000 m gives 500 points, under 32 m still gives 16, and beyond 8000 m the cap of 4000
    // makes the points sparser.
    const float length = road->SplineLength() > 0.0f ? road->SplineLength() : road->RecalculateSplineLength();
    // About one point every two metres: fine enough that the footprint follows the curves.
    const int samples = std::clamp(static_cast<int>(length / 2.0f), 16, 4000);
    const std::vector<Vector3> centreLine = road->GetSplinePoints(samples);
    SpreadGround(centreLine);
    // The absolute value keeps a mirrored segment (negative x scale) from giving a negative width;
    // a scale of -2 gives 9 m.
    Build(centreLine, kSegmentHalfWidth * std::fabs(road->SegmentScale.x));
}

void RoadsideScenery::SpreadGround(const std::vector<Vector3>& centreLine) {
    GameObject* plane = Ground ? Ground.get() : GameObject::Find("Ground");
    // The check for an empty line must come before front(), which is undefined on an empty vector.
    if (!plane || centreLine.empty()) return;
    Vector3 low = centreLine.front(), high = centreLine.front();
    for (const Vector3& p : centreLine) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    Transform* ground = plane->transform();
    // The longer side of the road's bounding box sets a square: a road spanning 600 by 200 m with
    // a margin of 700 gives 2000 m, a scale of 200.
    const float across = std::max(high.x - low.x, high.z - low.z) + 2.0f * GroundMargin;
    ground->SetPosition({(low.x + high.x) * 0.5f, ground->position().y, (low.z + high.z) * 0.5f});
    ground->SetLocalScale({across / kPlaneSize, 1.0f, across / kPlaneSize});
}

void RoadsideScenery::Build(const std::vector<Vector3>& centreLine, float halfWidth) {
    const SceneryTheme* theme = FindSceneryTheme(Theme);
    if (!theme) {
        LogError("Scenery of '" + gameObject()->name + "': no theme '" + Theme + "'");
        return;
    }
    SpreadSettings settings;
    settings.seed = static_cast<unsigned>(Seed);
    settings.roadHalfWidth = halfWidth;
    settings.groundY = transform()->position().y;
    settings.density = Density;
    placements_ = SpreadScenery(RoadFootprint(centreLine), *theme, settings);

    // Props are added in world space; this object stays at the origin of its stretches.
    std::map<int, std::pair<LowPolyMesh, LowPolyMesh>> stretches;
    Random random(static_cast<uint32_t>(Seed) * 7919u + 1u);
    for (const SceneryPlacement& p : placements_) {
        // With stretches of 100 m, a prop at 250 m lands in stretch 2. The floor of 1 keeps the
        // division away from zero.
        auto& [body, glow] = stretches[static_cast<int>(p.along / std::max(StretchLength, 1.0f))];
        // The base height equals this object's own height, so after the subtraction each prop's
        // foot is at y 0 in the mesh.
        AddProp(p.kind, p.base - transform()->position(), p.yawDegrees, p.scale, random, body, glow);
    }
    auto plain = std::make_shared<Material>("scenery");
    auto glowing = std::make_shared<Material>("scenery glow");
    glowing->emission = Color{Glow, Glow, Glow, 1.0f};
    for (auto& [index, builders] : stretches) {
        AddStretch("Stretch " + std::to_string(index), builders.first, plain);
        AddStretch("Stretch " + std::to_string(index) + " Glow", builders.second, glowing);
    }
}

void RoadsideScenery::AddStretch(const std::string& name, LowPolyMesh& builder, const MaterialPtr& material) {
    // A stretch without lamps or lit windows leaves its glow builder empty and so gets no second
    // object.
    if (builder.empty()) return;
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(transform(), false);
    triangles_ += builder.triangleCount();
    child->AddComponent<MeshFilter>()->sharedMesh = builder.Finish(name);
    child->AddComponent<MeshRenderer>()->sharedMaterials = {material};
}
