#pragma once

#include <string>

#include "platform/geometry/Mesh.h"
#include "platform/scene/FieldCodecFwd.h"

namespace platform {

/// A mesh named in scene data: "builtin:cube", "builtin:sphere", "builtin:quad", "builtin:plane",
/// or a mesh file under content/ ({"vertices": [[x,y,z]...], "normals", "tangents", "uv",
/// "colors", "triangles"}). Files are read once and shared.
MeshPtr LoadMeshAsset(const std::string& name, ReadContext& context);
/// The same, made anew on every call (no sharing).
MeshPtr MakeMeshAsset(const std::string& name, ReadContext& context);
/// A mesh from the JSON of a mesh file, named `name`.
MeshPtr MeshFromData(const nlohmann::json& data, const std::string& name, ReadContext& context);

template <>
struct FieldCodec<MeshPtr> : PlainCodec {
    static void Read(const nlohmann::json& data, MeshPtr& value, ReadContext& context);
};

}  // namespace platform
