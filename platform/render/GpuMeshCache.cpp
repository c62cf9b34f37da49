/*
 * Keeps a vertex array, vertex buffer and index buffer for each mesh address and brings them up to
 * date on request. Get compares the entry's weak pointer and version with the mesh: if both agree
 * it returns what is there, if only a range of vertices changed it rewrites that range, and
 * otherwise it uploads everything. Both upload paths pack vertices through the shared staging_
 * bytes. The GL calls, the destructor's included, need a current context.
 */
#include "platform/render/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/FogDetail.h"

namespace platform {
namespace {

// Sent to GL as it lies in memory: 12 floats, 48 bytes, with position at byte 0, normal at 12, uv
// at 24 and colour at 32. A changed member also needs its component count changed in Upload.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Ties the attribute to whichever buffer is bound to GL_ARRAY_BUFFER and records that in the bound
// vertex array, so both must be bound first.
void SetAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, entry] : entries_) Free(entry);
}

GpuMeshCache::Buffers GpuMeshCache::Get(const MeshPtr& mesh) {
    // References into an unordered_map survive rehashing, so the tiles pointer returned below
    // holds until ReleaseUnused erases the entry; a later upload changes the tiles behind it.
    Entry& entry = entries_[mesh.get()];
    // A new mesh may reuse a freed one's address: the weak pointer tells them apart.
    const bool sameMesh = entry.mesh.lock() == mesh;
    if (!sameMesh || entry.version != mesh->version() || entry.vertexArray == 0) {
        int first = 0;
        int count = 0;
        // A partial write cannot resize the buffer and leaves the indices alone, so the vertex
        // count must equal that of the last upload.
        if (sameMesh && entry.vertexArray != 0 && entry.vertexCount == mesh->vertexCount() &&
            mesh->VerticesChangedSince(entry.version, first, count)) {
            UploadVertices(*mesh, entry, first, count);
        } else {
            entry.mesh = mesh;
            Upload(*mesh, entry);
        }
        entry.version = mesh->version();
    }
    return {entry.vertexArray, entry.indexCount, entry.bounds, &entry.tiles, entry.longestEdge};
}

namespace {

MeshVertex PackVertex(const Mesh& mesh, size_t i) {
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    const Vector3 p = mesh.vertices()[i];
    // A mesh may carry fewer normals, uvs or colours than vertices; the rest get an up normal, a
    // zero uv and white.
    const Vector3 n = i < normals.size() ? normals[i] : Vector3::up();
    const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
    const Color c = i < colors.size() ? colors[i] : Color::white();
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
}

// Packs vertices [first, first + count) into `staging`, reusing its storage.
const MeshVertex* PackVertices(const Mesh& mesh, int first, int count, std::vector<unsigned char>& staging) {
    staging.resize(static_cast<size_t>(count) * sizeof(MeshVertex));
    auto* packed = reinterpret_cast<MeshVertex*>(staging.data());
    for (int i = 0; i < count; ++i) packed[i] = PackVertex(mesh, static_cast<size_t>(first + i));
    return packed;
}

}  // namespace

void GpuMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    // An entry taken over from a freed mesh keeps its GL names, and glBufferData below replaces
    // their contents.
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    const int count = mesh.vertexCount();
    const MeshVertex* vertices = PackVertices(mesh, 0, count, staging_);
    std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());
    const GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;

    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshVertex)), vertices, usage);
    // The vertex array stores this binding, so it is made while the array is bound and not undone
    // before glBindVertexArray(0).
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(), usage);
    SetAttribute(0, 3, offsetof(MeshVertex, position));
    SetAttribute(1, 3, offsetof(MeshVertex, normal));
    SetAttribute(2, 2, offsetof(MeshVertex, uv));
    SetAttribute(3, 4, offsetof(MeshVertex, color));
    glBindVertexArray(0);
    entry.indexCount = static_cast<int>(indices.size());
    entry.vertexCount = count;
    entry.bounds = mesh.bounds();
    entry.longestEdge = FogDetail::LongestEdge(mesh);
    // A mesh rewritten every frame is drawn whole: cutting it anew each time would cost more than it saves.
    if (mesh.dynamic) {
        entry.tiles.assign(1, MeshTile{0, entry.indexCount, mesh.bounds()});
    } else {
        entry.tiles = SplitIntoTiles(mesh);
    }
}

void GpuMeshCache::UploadVertices(const Mesh& mesh, Entry& entry, int first, int count) {
    if (count == 0) return;
    const MeshVertex* vertices = PackVertices(mesh, first, count, staging_);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    // Offsets are in bytes: first 10 and count 5 write 240 bytes from byte 480.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(MeshVertex)),
                    static_cast<GLsizeiptr>(count * sizeof(MeshVertex)), vertices);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    entry.bounds = mesh.bounds();  // marks written in place grow the drawn area
    entry.longestEdge = FogDetail::LongestEdge(mesh);
    // Tiles are culled by their boxes, so moved vertices need boxes made again.
    if (mesh.dynamic) {
        entry.tiles.assign(1, MeshTile{0, entry.indexCount, entry.bounds});
    } else {
        entry.tiles = SplitIntoTiles(mesh);
    }
}

void GpuMeshCache::Free(Entry& entry) {
    if (entry.vertexArray == 0) return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    // Zero here marks the whole entry as having no buffers; Get, Upload and Free test this name
    // alone.
    entry.vertexArray = 0;
}

void GpuMeshCache::ReleaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
