#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "splines/former/SplineFormer.h"

// Play-mode engine with helpers that lay out a former's chain at given world positions.
class SplineFixture : public ::testing::Test {
protected:
    explicit SplineFixture(bool playing = true) : runner_(platform::EngineOptions{playing}) {}

    // A former at the origin whose chain stands on `positions`, recalculated until settled.
    SplineFormer* MakeFormer(const std::vector<platform::Vector3>& positions, bool loop = false,
                             EndTangentsModes ends = EndTangentsModes::Clamp) {
        SplineFormer* former = platform::GameObject::Create("former")->AddComponent<SplineFormer>();
        former->Loop = loop;
        former->EndTangentsMode = ends;
        while (former->Nodes.size() < positions.size()) former->AddNodeImmediately(nullptr);
        while (former->Nodes.size() > positions.size()) {
            platform::GameObject::DestroyImmediate(former->Nodes.back()->gameObject());
        }
        for (size_t i = 0; i < positions.size(); ++i) former->Nodes[i]->transform()->SetPosition(positions[i]);
        // A pass reads each right neighbour's position from before the pass; the second settles.
        former->RecalculateValues();
        former->RecalculateValues();
        return former;
    }

    platform::HeadlessRunner runner_;
};

inline void ExpectNear(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
