#include "game/race/Skidmarks.h"

#include <algorithm>

#include "game/race/WheelSkidmarks.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void Skidmarks::Bind(TypeBinder<Skidmarks>& b) {
    b.Field("maxMarks", &Skidmarks::maxMarks, 1, Skidmarks::kMostMarks)
        .Field("markWidth", &Skidmarks::markWidth)
        .Field("groundOffset", &Skidmarks::groundOffset)
        .Field("minDistance", &Skidmarks::minDistance)
        .Field("indexShift", &Skidmarks::indexShift);
}

void Skidmarks::Awake() {
    // Sections are allocated once and reused in place for the life of the scene.
    skidmarks.assign(static_cast<size_t>(std::max(maxMarks, 1)), markSection{});
    if (auto* filter = GetComponent<MeshFilter>(); filter && !filter->sharedMesh) {
        auto mesh = std::make_shared<Mesh>("Skidmarks");
        mesh->dynamic = true;
        mesh->dontSave = true;
        filter->SetMesh(mesh);
    }
}

void Skidmarks::Start() {
    // Sections are stored in world coordinates while the mesh is drawn in this object's frame.
    if (transform()->position().sqrMagnitude() >= 1e-10f) transform()->SetPosition(Vector3::zero());
}

Skidmarks::markSection& Skidmarks::SlotOf(int runningNumber) {
    const int size = static_cast<int>(skidmarks.size());
    return skidmarks[static_cast<size_t>(((runningNumber % size) + size) % size)];
}

int Skidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    if (intensity < 0.0f || skidmarks.empty()) return -1;

    markSection& c = SlotOf(numMarks);
    c.pos = pos + normal * groundOffset;
    c.normal = normal;
    c.intensity = intensity;
    c.lastIndex = lastIndex;

    if (lastIndex != -1) {
        markSection& p = SlotOf(lastIndex);
        const Vector3 across = Vector3::Normalize(Vector3::Cross(c.pos - p.pos, normal));
        const Vector3 halfWidth = across * (markWidth * 0.5f);
        c.posl = c.pos + halfWidth;
        c.posr = c.pos - halfWidth;
        c.tangent = Vector4(across.x, across.y, across.z, 1.0f);
        if (p.lastIndex == -1) {
            // The trail's first quad is degenerate: both ends sit on the second section's centre.
            p.tangent = c.tangent;
            p.posl = c.pos + halfWidth;
            p.posr = c.pos - halfWidth;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::LateUpdate() {
    if (!skidmake) {
        FitWheelSkidmarks();
        skidmake = true;
    }
    if (updated) {
        updated = false;
        RebuildMesh();
    }
}

void Skidmarks::FitWheelSkidmarks() {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    for (WheelCollider* wheel : scene->FindObjectsOfType<WheelCollider>()) {
        wheel->gameObject()->AddComponent<WheelSkidmarks>();
    }
}

void Skidmarks::RebuildMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    MeshPtr mesh = filter->mesh();
    mesh->Clear();

    const int size = static_cast<int>(skidmarks.size());
    const int filled = std::min(numMarks, size);
    // A quad needs its predecessor still in the ring.
    auto yieldsQuad = [&](const markSection& c) { return c.lastIndex != -1 && c.lastIndex > numMarks - size; };
    const auto quads =
        static_cast<size_t>(std::count_if(skidmarks.begin(), skidmarks.begin() + filled, yieldsQuad));

    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    vertices.reserve(quads * 4);
    normals.reserve(quads * 4);
    tangents.reserve(quads * 4);
    colors.reserve(quads * 4);
    uvs.reserve(quads * 4);
    triangles.reserve(quads * 6);

    for (int i = 0; i < filled; ++i) {
        const markSection& c = skidmarks[static_cast<size_t>(i)];
        if (!yieldsQuad(c)) continue;
        const markSection& p = SlotOf(c.lastIndex);
        const int k = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {p.posl, p.posr, c.posl, c.posr});
        normals.insert(normals.end(), {p.normal, p.normal, c.normal, c.normal});
        tangents.insert(tangents.end(), {p.tangent, p.tangent, c.tangent, c.tangent});
        const Color before(0.0f, 0.0f, 0.0f, p.intensity);
        const Color after(0.0f, 0.0f, 0.0f, c.intensity);
        colors.insert(colors.end(), {before, before, after, after});
        uvs.insert(uvs.end(), {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f)});
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }

    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    mesh->SetUV(std::move(uvs));
}
