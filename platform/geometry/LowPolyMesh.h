#pragma once

#include <string>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

/// The low-poly mesh kit: flat-shaded, vertex-coloured faces of closed parts gathered into one
/// mesh, so a whole model or a stretch of scenery draws in one call. Every face gets its own
/// vertices and normal and is wound clockwise seen from outside; which way is out comes from an
/// outward direction or from a point inside the face's part, so the corners may run either way.
class LowPolyMesh {
public:
    /// A block between two rectangles at the heights of their centres, each with its own width (x)
    /// and length (z): a box when both are equal, a wedge or a tapered nose when they differ.
    struct Block {
        Vector3 bottomCentre;
        Vector3 bottomSize;  // x and z used
        Vector3 topCentre;
        Vector3 topSize;
    };

    /// One planar face looking along `outward`.
    void AddFace(const std::vector<Vector3>& corners, Vector3 outward, Color color);
    /// One planar face looking away from `inside`, a point inside its part.
    void AddFaceAround(const std::vector<Vector3>& corners, Vector3 inside, Color color);
    /// One triangle looking away from `inside`; a degenerate one adds nothing.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 inside);
    /// Two triangles (a b c, a c d) looking away from `inside`.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 inside);
    /// A flat polygon in the plane x = `x`, its outline given as (z, y) points in either order;
    /// concave outlines are cut into ears. Looks along +x when `facesRight`, else along -x.
    void AddSideCap(const std::vector<Vector2>& outlineZY, float x, bool facesRight, Color color);

    /// An axis-aligned box of `size` round `centre`, one quad a side.
    void AddBox(Vector3 centre, Vector3 size, Color color);
    void AddBlock(const Block& block, Color color);
    /// A box of half sizes `halfSize` round `centre`, turned `yawDegrees` about the vertical, two
    /// triangles a side.
    void AddTurnedBox(Vector3 centre, Vector3 halfSize, float yawDegrees, Color color);
    /// A prism along x: `sides` flat sides round a circle of `radius` in the yz plane.
    void AddPrismX(Vector3 centre, float radius, float width, int sides, Color color);
    /// An upright prism of `sides` sides from `base` up `height`, narrowing from `bottomRadius`
    /// to `topRadius` (0 makes a cone).
    void AddColumn(Vector3 base, float bottomRadius, float topRadius, float height, int sides, float yawDegrees,
                   Color color);
    /// A lumpy ball: an icosahedron stretched to `radii`, each corner pushed in or out by up to
    /// `lumpiness` of its radius (seeded, so the same seed gives the same lump).
    void AddLump(Vector3 centre, Vector3 radii, float lumpiness, unsigned seed, Color color);
    /// The upper half of a low-poly sphere, closed by a flat disc at the centre's height.
    void AddDome(Vector3 centre, float radius, int rings, int sides, Color color);
    /// A flat disc lying on y = `centre.y`, facing up, opaque in the middle and clear at the rim
    /// (for a soft shadow drawn with a transparent material).
    void AddSoftDisc(Vector3 centre, float radiusX, float radiusZ, int sides, Color color);
    /// Another mesh's vertices, normals and triangles, painted one colour.
    void AddMesh(const Mesh& mesh, Color color);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    bool empty() const { return triangles_.empty(); }
    /// The gathered mesh (bounds computed, never saved); the kit starts empty again.
    MeshPtr Finish(const std::string& name);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
};

/// Triangles (index triples into `outline`) covering a simple polygon, by cutting off ears; the
/// polygon may be concave and listed either way round. Every triangle runs the way the outline
/// runs.
std::vector<int> TriangulateOutline(const std::vector<Vector2>& outline);

}  // namespace platform
