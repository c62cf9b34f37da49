/*
 * Builds the Bullet collision shape for a mesh: a convex hull for dynamic bodies or on request,
 * otherwise a triangle mesh. CreateShape notes the mesh and version it used, and ShapeOutdated
 * compares them with the present ones so the owning body knows to rebuild.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/physics/BulletMath.h"
#include "platform/geometry/MeshAsset.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void MeshCollider::Bind(TypeBinder<MeshCollider>& b) {
    b.Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

namespace {

/// The triangle shape keeps pointers into its vertex store; this keeps the store alive with it.
class OwnedTriangleMeshShape : public btBvhTriangleMeshShape {
public:
    // The base takes the raw pointer before the move; bases are initialised first, so the pointer
    // is still valid.
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles_;
};

}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale, bool forDynamicBody) const {
    // Recorded before the early returns, so a missing or empty mesh is not reported outdated again
    // until it changes.
    builtMesh_ = sharedMesh.get();
    builtVersion_ = sharedMesh ? sharedMesh->version() : 0;
    if (!sharedMesh || sharedMesh->vertexCount() == 0) return nullptr;
    const std::vector<Vector3>& vertices = sharedMesh->vertices();
    if (convex || forDynamicBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update until recalcLocalAabb below, instead of redoing
        // it per vertex.
        for (const Vector3& v : vertices) hull->addPoint(ToBullet(Vector3::Scale(v, scale)), false);
        // Bullet grows a hull by its margin; keep that small so the body rests on its real surface.
        hull->setMargin(0.005f);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        return hull;
    }
    const std::vector<int>& indices = sharedMesh->triangles();
    if (indices.size() < 3) return nullptr;
    auto triangles = std::make_unique<btTriangleMesh>();
    // Leftover indices are dropped: seven indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles->addTriangle(ToBullet(Vector3::Scale(vertices[indices[i]], scale)),
                               ToBullet(Vector3::Scale(vertices[indices[i + 1]], scale)),
                               ToBullet(Vector3::Scale(vertices[indices[i + 2]], scale)));
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(triangles));
}

bool MeshCollider::ShapeOutdated() const {
    return sharedMesh.get() != builtMesh_ || (sharedMesh && sharedMesh->version() != builtVersion_);
}

}  // namespace platform
