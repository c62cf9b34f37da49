#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "splines/former/SplineFormer.h"

/// A running game holding one spline former named "Road" whose chain runs through the given
/// world positions, and whose first lofting group draws into a mesh filter on the same object.
class SplineFixture {
public:
    explicit SplineFixture(const std::vector<platform::Vector3>& positions) {
        object = platform::GameObject::Create("Road");
        former = object->AddComponent<SplineFormer>();
        while (former->Nodes.size() < positions.size()) former->AddNodeImmediately(nullptr);
        for (size_t i = 0; i < positions.size(); ++i) former->Nodes[i]->transform()->SetPosition(positions[i]);
        filter = object->AddComponent<platform::MeshFilter>();
        group().MeshFilter = filter;
        group().ProcessOriginTangents = false;
        former->SegmentsNumber = 1;
    }

    LoftingGroup& group() { return former->FirstGroup(); }
    /// Repair and full rebuild now, as the former does at its next frame.
    void Rebuild() {
        former->_needRebuildMesh = true;
        former->TryToRebuildMesh();
    }
    ManagedMesh& segment(size_t i) { return *group().ResultSegments->at(i); }

    platform::HeadlessRunner runner;
    platform::GameObject* object = nullptr;
    SplineFormer* former = nullptr;
    platform::MeshFilter* filter = nullptr;
};

/// A piece of `count` vertices spread along z over [-0.5, 0.5], with one normal and tangent each.
inline platform::MeshPtr PieceWithVertices(int count) {
    std::vector<platform::Vector3> vertices;
    for (int i = 0; i < count; ++i) vertices.push_back({0, 0, -0.5f + static_cast<float>(i) / static_cast<float>(count - 1)});
    auto piece = std::make_shared<platform::Mesh>();
    piece->SetVertices(vertices);
    piece->SetNormals(std::vector<platform::Vector3>(vertices.size(), {0, 1, 0}));
    piece->SetTangents(std::vector<platform::Vector4>(vertices.size(), {1, 0, 0, 1}));
    piece->RecalculateBounds();
    return piece;
}
