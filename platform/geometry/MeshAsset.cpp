/*
 * Turns a mesh name from scene data into a mesh. The field codec passes the name to LoadMeshAsset,
 * which searches its cache and on a miss calls MakeMeshAsset; that builds a built-in shape or
 * reads a JSON file and gives it to MeshFromData. Bad data is reported through the ReadContext
 * handed down the chain. MeshFromData sets the vertices first, because the other channels' lengths
 * and the triangle indices are checked against them.
 */
#include "platform/geometry/MeshAsset.h"

#include <cstdint>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/geometry/MeshPrimitives.h"
#include "platform/json/JsonFile.h"
#include "platform/scene/FieldCodec.h"

namespace platform {
namespace {

template <class T, size_t N>
std::vector<T> ReadChannel(const nlohmann::json& data, const char* key, ReadContext& context) {
    std::vector<T> values;
    // A missing key gives an empty array, which Mesh takes as a channel it does not have.
    if (!data.contains(key)) return values;
    if (!data[key].is_array()) context.Fail(std::string(key) + " must be an array, found " + Describe(data[key]));
    for (const auto& item : data[key]) {
        const auto f = ReadFloats<N>(item, context);
        // N has to match the number of components in T. The branches for other sizes are dropped
        // at compile time; otherwise the four-value push would have to compile for a Vector2 as
        // well.
        if constexpr (N == 2) values.push_back({f[0], f[1]});
        if constexpr (N == 3) values.push_back({f[0], f[1], f[2]});
        if constexpr (N == 4) values.push_back({f[0], f[1], f[2], f[3]});
    }
    return values;
}

MeshPtr ReadMeshFile(const std::string& relative, ReadContext& context) {
    nlohmann::json data;
    try {
        data = ReadJsonFile(context.ContentPath(relative), relative);
    } catch (const ContentFileError& e) {
        context.Fail(std::string("mesh file: ") + e.what());
    }
    return MeshFromData(data, relative, context);
}

/// "builtin:plane:<cells across>x<cells along>", e.g. "builtin:plane:4x200" for a long road.
MeshPtr SubdividedPlane(const std::string& name, ReadContext& context) {
    const std::string cells = name.substr(std::string("builtin:plane:").size());
    int across = 0, along = 0;
    char separator = 0;
    // The check below needs the last number to end the string, since only then does reading it set
    // eof: "4x200" passes, while "4x200m" stops before the m and is refused.
    std::istringstream in(cells);
    // The product in 64 bits: 65536 x 65536 wraps to 0 in an int.
    if (!(in >> across >> separator >> along) || separator != 'x' || !in.eof() || across < 1 || along < 1 ||
        static_cast<int64_t>(across) * along > 250000) {
        context.Fail("'" + name + "' must read builtin:plane:<cells across>x<cells along>, at most 250000 cells");
    }
    // The plane stays 10 wide both ways whatever the cell counts, so 4x200 gives cells of 2.5 by
    // 0.05; a long road gets its length from elsewhere, such as the object's scale.
    return MeshPrimitives::Plane(10.0f, across, along);
}

}  // namespace

MeshPtr MeshFromData(const nlohmann::json& data, const std::string& name, ReadContext& context) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(ReadChannel<Vector3, 3>(data, "vertices", context));
    // A channel is per vertex or absent: a shorter one is read past its end by whatever uses the mesh.
    const size_t vertices = mesh->vertices().size();
    // Hands the array back so that reading, checking and setting nest in one expression. An empty
    // array passes, as the channel is then simply absent.
    const auto perVertex = [&](auto values, const char* key) {
        if (!values.empty() && values.size() != vertices) {
            context.Fail(name + ": " + key + " has " + std::to_string(values.size()) + " entries for " + std::to_string(vertices) +
                         " vertices");
        }
        return values;
    };
    mesh->SetNormals(perVertex(ReadChannel<Vector3, 3>(data, "normals", context), "normals"));
    mesh->SetTangents(perVertex(ReadChannel<Vector4, 4>(data, "tangents", context), "tangents"));
    mesh->SetUV(perVertex(ReadChannel<Vector2, 2>(data, "uv", context), "uv"));
    std::vector<Color> colors;
    // Colours go through the four-float reader as Vector4 and are repacked in the same order,
    // after their count has been checked.
    for (const auto& c : perVertex(ReadChannel<Vector4, 4>(data, "colors", context), "colors")) colors.push_back({c.x, c.y, c.z, c.w});
    mesh->SetColors(std::move(colors));
    std::vector<int> triangles;
    if (data.contains("triangles")) {
        if (!data["triangles"].is_array()) context.Fail(name + ": triangles must be an array");
        for (const auto& index : data["triangles"]) {
            triangles.push_back(ReadWholeNumber<int>(index, context));
        }
    }
    // Adds the mesh's name to the index error: with 4 vertices, the triangle [0, 1, 4] reports
    // index 4 at position 2.
    try {
        mesh->SetTriangles(std::move(triangles));
    } catch (const std::out_of_range& e) {
        context.Fail(name + ": " + e.what());
    }
    // The bounds come from the vertices, not from the file. Normals are not derived: a file
    // without them gives a mesh without them.
    mesh->RecalculateBounds();
    return mesh;
}

void FieldCodec<MeshPtr>::Read(const nlohmann::json& data, MeshPtr& value, ReadContext& context) {
    if (data.is_null()) {
        value = nullptr;
        return;
    }
    if (!data.is_string()) context.Fail("expected a mesh name or file, found " + Describe(data));
    // Goes through the cache, so fields naming the same mesh share one object, and a change made
    // through one shows in the others.
    value = LoadMeshAsset(data.get<std::string>(), context);
}

MeshPtr MakeMeshAsset(const std::string& name, ReadContext& context) {
    MeshPtr mesh;
    if (name == "builtin:cube") {
        mesh = MeshPrimitives::Cube();
    } else if (name == "builtin:sphere") {
        mesh = MeshPrimitives::Sphere();
    } else if (name == "builtin:quad") {
        mesh = MeshPrimitives::Quad();
    } else if (name == "builtin:plane") {
        mesh = MeshPrimitives::Plane();
    } else if (name.starts_with("builtin:plane:")) {
        // This prefix has to be tested before the bare "builtin:" below, which would also match
        // "builtin:plane:4x200" and report it as unknown.
        mesh = SubdividedPlane(name, context);
    } else if (name.starts_with("builtin:")) {
        context.Fail("unknown built-in mesh '" + name + "'");
    } else {
        mesh = ReadMeshFile(name, context);
    }
    return mesh;
}

MeshPtr LoadMeshAsset(const std::string& name, ReadContext& context) {
    // Keyed by the exact name and kept until the program ends; the stored pointer keeps each mesh
    // alive even when no scene uses it.
    static std::map<std::string, MeshPtr> cache;
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    MeshPtr mesh = MakeMeshAsset(name, context);
    // Stored only after the mesh is made, so a load that throws leaves no entry and the next call
    // tries again.
    cache.emplace(name, mesh);
    return mesh;
}

}  // namespace platform
