#pragma once

#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

#include "platform/geometry/Mesh.h"

/// Vertices at the same place (to a tenth of a millimetre) count as one corner.
inline std::vector<int> WeldedCorners(const platform::Mesh& mesh) {
    std::map<std::tuple<long, long, long>, int> places;
    std::vector<int> corner;
    for (const platform::Vector3& v : mesh.vertices()) {
        const auto key = std::make_tuple(std::lround(v.x * 1e4), std::lround(v.y * 1e4), std::lround(v.z * 1e4));
        corner.push_back(places.emplace(key, static_cast<int>(places.size())).first->second);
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
