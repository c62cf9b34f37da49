#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/race/Skidmarks.h"
#include "platform/geometry/Mesh.h"

/// One quad of the skid-mark mesh, corners in the mesh's order.
struct SkidQuad {
    std::array<platform::Vector3, 4> vertices;
    std::array<platform::Vector3, 4> normals;
    std::array<platform::Vector4, 4> tangents;
    std::array<platform::Color, 4> colors;
    bool operator==(const SkidQuad&) const = default;
};

/// The quads the mesh draws, in slot order: a slot whose four corners are one point draws nothing.
/// Every slot's triangles must be its own two (checked with gtest expectations).
inline std::vector<SkidQuad> DrawnQuads(const platform::Mesh& mesh) {
    std::vector<SkidQuad> quads;
    const auto& v = mesh.vertices();
    for (size_t slot = 0; slot * 4 + 3 < v.size(); ++slot) {
        const size_t k = slot * 4;
        const int first = static_cast<int>(k);
        const std::vector<int> expected{first, first + 2, first + 1, first + 2, first + 3, first + 1};
        EXPECT_EQ(std::vector<int>(mesh.triangles().begin() + static_cast<std::ptrdiff_t>(slot * 6),
                                   mesh.triangles().begin() + static_cast<std::ptrdiff_t>(slot * 6 + 6)),
                  expected)
            << "slot " << slot;
        if (v[k] == v[k + 1] && v[k] == v[k + 2] && v[k] == v[k + 3]) continue;
        SkidQuad quad;
        for (size_t i = 0; i < 4; ++i) {
            quad.vertices[i] = v[k + i];
            quad.normals[i] = mesh.normals()[k + i];
            quad.tangents[i] = mesh.tangents()[k + i];
            quad.colors[i] = mesh.colors()[k + i];
        }
        quads.push_back(quad);
    }
    return quads;
}

/// The quads the ring's rule gives, in slot order: a filled slot yields one when its section has a
/// predecessor whose running number is greater than the section count minus the ring's size.
inline std::vector<SkidQuad> QuadsByTheRule(const Skidmarks& marks) {
    std::vector<SkidQuad> quads;
    const int size = static_cast<int>(marks.skidmarks.size());
    const int filled = std::min(marks.numMarks, size);
    for (int i = 0; i < filled; ++i) {
        const Skidmarks::markSection& c = marks.skidmarks[static_cast<size_t>(i)];
        if (c.lastIndex == -1 || c.lastIndex <= marks.numMarks - size) continue;
        const Skidmarks::markSection& p = marks.skidmarks[static_cast<size_t>(((c.lastIndex % size) + size) % size)];
        const platform::Color before(0, 0, 0, p.intensity), after(0, 0, 0, c.intensity);
        quads.push_back({{p.posl, p.posr, c.posl, c.posr},
                         {p.normal, p.normal, c.normal, c.normal},
                         {p.tangent, p.tangent, c.tangent, c.tangent},
                         {before, before, after, after}});
    }
    return quads;
}
