/*
 * Dents a small probe mesh with known contacts and compares the moved vertices with figures worked
 * by hand. A collision's relative velocity becomes a strength, the strength becomes a force of at
 * most 1, and vertices near the contact move by that force, less with distance. Some cases enter
 * at OnCollisionEnter and so cover the whole path; others call OnMeshForce and test only the
 * movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/race/VehicleDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

// A vehicle at the origin whose body mesh holds a few probe vertices beside a contact at (2, 0, 0).
struct DamageFixture : ::testing::Test {
    HeadlessRunner runner;
    GameObject* vehicle = GameObject::Create("Car");
    VehicleDamage* damage = vehicle->AddComponent<VehicleDamage>();
    MeshFilter* body = nullptr;
    std::shared_ptr<Mesh> shared = std::make_shared<Mesh>();

    void SetUp() override {
        GameObject* bodyObject = GameObject::Create("Body");
        bodyObject->transform()->SetParent(vehicle->transform());
        body = bodyObject->AddComponent<MeshFilter>();
        // Measured from the contact, the probes lie 0.25 away, 0.5 away on the edge of the range,
        // 1.0 away and outside it, and 0.25 above. Both objects stay at the origin, so mesh and
        // world coordinates agree.
        shared->SetVertices({Vector3(2.25f, 0.0f, 0.0f), Vector3(2.5f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f),
                             Vector3(2.0f, 0.25f, 0.0f)});
        body->sharedMesh = shared;
        // Runs after the body is parented and has its mesh, so that the damage component can find
        // it when it gathers the vehicle's meshes.
        runner.Step();
    }
    Vector3 Vertex(int i) const { return body->sharedMesh->vertices()[static_cast<size_t>(i)]; }
};

TEST_F(DamageFixture, FindsTheVehiclesOwnMeshes) {
    ASSERT_EQ(damage->dentedMeshes().size(), 1u);
    EXPECT_EQ(damage->dentedMeshes()[0].get(), body);
}

TEST_F(DamageFixture, BothFormsFallOffWithSquaredDistance) {
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "Vector4 form" : "point and force");
        // A fresh copy for each form; otherwise the second would start from vertices the first had
        // already moved.
        body->SetMesh(std::make_shared<Mesh>(*shared));
        // Strength 25 of 50 is force 0.5: a vertex 0.25 away moves 0.5 × (1 − 0.0625 / 0.25) = 0.375.
        if (packed) {
            // The packed form carries the contact point in x, y and z and the force in w.
            damage->OnMeshForce(Vector4(2.0f, 0.0f, 0.0f, 0.5f));
        } else {
            damage->OnMeshForce(Vector3(2.0f, 0.0f, 0.0f), 0.5f);
        }
        EXPECT_NEAR(Vertex(0).x, 2.25f + 0.375f, 1e-5f);
        EXPECT_EQ(Vertex(1), Vector3(2.5f, 0.0f, 0.0f)) << "at the edge of the range";
        EXPECT_EQ(Vertex(2), Vector3(3.0f, 0.0f, 0.0f));
    }
    EXPECT_EQ(shared->vertices()[0], Vector3(2.25f, 0.0f, 0.0f)) << "the template mesh stays untouched";
}

TEST_F(DamageFixture, ForceIsClampedToOne) {
    damage->OnMeshForce(Vector3(2.0f, 0.0f, 0.0f), 2.0f);
    // Force 1 with falloff 0.75 moves the vertex 0.75; an unclamped force of 2 would move it 1.5.
    EXPECT_NEAR(Vertex(0).x, 2.25f + 0.75f, 1e-5f);
}

TEST_F(DamageFixture, DirectionBlendChoosesAwayFromContactOrTowardTheAxis) {
    struct Case {
        float blend;
        Vector3 moved;
    };
    // Vertex 3 sits 0.25 above the contact: falloff 0.75 at full force.
    for (const Case& c : {Case{0.0f, Vector3(0.0f, 0.75f, 0.0f)}, Case{1.0f, Vector3(-0.75f, 0.0f, 0.0f)}}) {
        SCOPED_TRACE(c.blend);
        body->SetMesh(std::make_shared<Mesh>(*shared));
        // At 0 the push follows the line from the contact to the vertex, here straight up. At 1 it
        // points along -x, back toward the middle of the vehicle.
        damage->impactDirManipulator = c.blend;
        damage->OnMeshForce(Vector3(2.0f, 0.0f, 0.0f), 1.0f);
        const Vector3 delta = Vertex(3) - Vector3(2.0f, 0.25f, 0.0f);
        EXPECT_NEAR(delta.x, c.moved.x, 1e-5f);
        EXPECT_NEAR(delta.y, c.moved.y, 1e-5f);
        EXPECT_NEAR(delta.z, c.moved.z, 1e-5f);
    }
}

TEST_F(DamageFixture, ContactWithinOneUnitOfTheOriginDentsNothing) {
    Collision hit;
    hit.relativeVelocity = Vector3(-30.0f, 0.0f, 0.0f);
    hit.contacts.push_back({Vector3(0.8f, 0.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f)});
    damage->OnCollisionEnter(hit);
    EXPECT_EQ(Vertex(0), Vector3(2.25f, 0.0f, 0.0f));
}

TEST_F(DamageFixture, HardContactDentsWithItsStrength) {
    Collision hit;
    hit.relativeVelocity = Vector3(-25.0f, 40.0f, 0.0f);  // the vertical part counts a tenth
    hit.contacts.push_back({Vector3(2.0f, 0.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f)});
    damage->OnCollisionEnter(hit);
    EXPECT_NEAR(damage->lastStrength(), std::sqrt(25.0f * 25.0f + 4.0f * 4.0f), 1e-4f);
    // The strength is √(625 + 16) ≈ 25.32, which is force 0.506 and a move of about 0.380. That is
    // just over the 0.375 of a purely horizontal 25, so the vertical part has to count.
    EXPECT_GT(Vertex(0).x, 2.25f + 0.375f);
}

TEST_F(DamageFixture, CrashSoundTakesAVolumeAndBlocksDentsWhilePlaying) {
    auto* sound = vehicle->AddComponent<AudioSource>();
    sound->clip = AudioClip::Tone(200.0f, 1.0f);
    damage->crashSound = sound;
    Collision hit;
    hit.relativeVelocity = Vector3(-100.0f, 0.0f, 0.0f);
    hit.contacts.push_back({Vector3(2.0f, 0.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f)});
    damage->OnCollisionEnter(hit);
    EXPECT_TRUE(sound->isPlaying());
    // The volume does not follow the clamped dent force: the same hit gives volume 0.5 and force
    // 1.
    EXPECT_FLOAT_EQ(sound->volume(), 0.5f);
    const Vector3 afterFirst = Vertex(0);
    EXPECT_NEAR(afterFirst.x, 2.25f + 0.75f, 1e-5f) << "strength 100 clamps to force 1";
    // No step runs between the two hits, so the sound from the first has had no time to end.
    damage->OnCollisionEnter(hit);
    EXPECT_EQ(Vertex(0), afterFirst) << "no dent while the crash sound still plays";
}

}  // namespace
