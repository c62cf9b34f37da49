#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// A pile of boxes dropped crooked onto a floor of tiles; where they all end up.
std::vector<Vector3> DropPile() {
    HeadlessRunner runner({}, 0.02f);
    for (int tile = 0; tile < 6; ++tile) {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({static_cast<float>(tile % 3) * 4.0f - 4.0f, -0.5f, static_cast<float>(tile / 3) * 4.0f});
        floor->AddComponent<BoxCollider>()->size = {4, 1, 4};
    }
    std::vector<Transform*> boxes;
    for (int i = 0; i < 12; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPositionAndRotation({0.3f * static_cast<float>(i % 3), 0.6f + 0.9f * static_cast<float>(i), 2.0f},
                                                 Quaternion::Euler(7.0f * static_cast<float>(i), 11.0f * static_cast<float>(i), 0));
        box->AddComponent<BoxCollider>()->size = {1, 0.8f, 1.4f};
        box->AddComponent<Rigidbody>()->mass = 10.0f;
        boxes.push_back(box->transform());
    }
    runner.RunFor(3.0f);
    std::vector<Vector3> ends;
    for (Transform* box : boxes) ends.push_back(box->position());
    return ends;
}

// Bullet's answer depends on the order it is handed the bodies; that order must not come from
// where the allocator happened to put them.
TEST(PhysicsDeterminism, SameSceneComesOutTheSameWhateverRanBefore) {
    const std::vector<Vector3> first = DropPile();
    std::vector<std::unique_ptr<char[]>> clutter;
    for (int i = 0; i < 400; ++i) clutter.push_back(std::make_unique<char[]>(static_cast<size_t>(48 + (i * 37) % 700)));
    for (size_t i = 0; i < clutter.size(); i += 2) clutter[i].reset();
    for (int run = 0; run < 3; ++run) {
        const std::vector<Vector3> again = DropPile();
        ASSERT_EQ(again.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i], first[i]) << "box " << i << ", run " << run;
    }
}

}  // namespace
}  // namespace platform
