#pragma once

#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

#include "platform/geometry/Mesh.h"

/// Vertices within `tolerance` of each other (a tenth of a millimetre) count as one corner: each
/// vertex joins the first corner that near, looked for in its own cell of a grid of that size and
/// the cells around it, so two copies of a point that round apart on the grid still meet.
inline std::vector<int> WeldedCorners(const platform::Mesh& mesh, float tolerance = 1e-4f) {
    std::map<std::tuple<long, long, long>, std::vector<int>> cells;
    std::vector<platform::Vector3> places;
    std::vector<int> corner;
    for (const platform::Vector3& v : mesh.vertices()) {
        const long cx = std::lround(std::floor(v.x / tolerance)), cy = std::lround(std::floor(v.y / tolerance)),
                   cz = std::lround(std::floor(v.z / tolerance));
        int found = -1;
        for (long dx = -1; dx <= 1 && found < 0; ++dx) {
            for (long dy = -1; dy <= 1 && found < 0; ++dy) {
                for (long dz = -1; dz <= 1 && found < 0; ++dz) {
                    const auto it = cells.find({cx + dx, cy + dy, cz + dz});
                    if (it == cells.end()) continue;
                    for (int candidate : it->second) {
                        if ((places[candidate] - v).magnitude() <= tolerance) {
                            found = candidate;
                            break;
                        }
                    }
                }
            }
        }
        if (found < 0) {
            found = static_cast<int>(places.size());
            places.push_back(v);
            cells[{cx, cy, cz}].push_back(found);
        }
        corner.push_back(found);
    }
    return corner;
}

/// Directed edges that no triangle walks the other way: zero for surfaces that are closed and
/// consistently wound.
inline int UnmatchedEdges(const platform::Mesh& mesh) {
    const std::vector<int> corner = WeldedCorners(mesh);
    std::map<std::pair<int, int>, int> balance;
    const auto& t = mesh.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const int a = corner[t[i + k]], b = corner[t[i + (k + 1) % 3]];
            if (a < b) ++balance[{a, b}];
            else --balance[{b, a}];
        }
    }
    int unmatched = 0;
    for (const auto& [edge, count] : balance) unmatched += std::abs(count);
    return unmatched;
}

/// The signed volume of each connected part (triangles sharing welded corners); positive for
/// a part whose faces look outward (clockwise seen from outside).
inline std::vector<double> PartVolumes(const platform::Mesh& mesh) {
    const std::vector<int> corner = WeldedCorners(mesh);
    std::vector<int> parent(mesh.vertices().size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::map<int, int> firstAtCorner;
    for (size_t i = 0; i < corner.size(); ++i) {
        auto [it, fresh] = firstAtCorner.emplace(corner[i], static_cast<int>(i));
        if (!fresh) parent[root(static_cast<int>(i))] = root(it->second);
    }
    const auto& t = mesh.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        parent[root(t[i + 1])] = root(t[i]);
        parent[root(t[i + 2])] = root(t[i]);
    }
    std::map<int, double> volumes;
    const auto& v = mesh.vertices();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const platform::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // Front faces wind clockwise in this left-handed frame: cross(b - a, c - a) points out.
        volumes[root(t[i])] += platform::Vector3::Dot(a, platform::Vector3::Cross(b, c)) / 6.0;
    }
    std::vector<double> result;
    for (const auto& [part, volume] : volumes) result.push_back(volume);
    return result;
}
