/*
 * Checks the arithmetic and the tree handling of Transform. The fixture's parent is moved, turned
 * and scaled, so a wrong order of those steps or a missing one changes the child's expected world
 * pose. Tests set local or world values on one transform and read the other kind back, often from
 * a descendant. Others change parents and sibling order and check the links on both sides.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/MathExpectations.h"
#include "tests/scene/SceneFixture.h"

namespace platform {
namespace {

class TransformTest : public SceneTest {
protected:
    // Parent at (1, 2, 3), turned 90° about y, scaled 2; child one unit along its x.
    TransformTest() {
        parent = GameObject::Create("Parent")->transform();
        parent->SetLocalPosition({1, 2, 3});
        parent->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::up()));
        parent->SetLocalScale({2, 2, 2});
        child = GameObject::Create("Child")->transform();
        child->SetParent(parent, false);
        child->SetLocalPosition({1, 0, 0});
    }
    Transform* parent;
    Transform* child;
};

TEST_F(TransformTest, ChildWorldPoseComposesThroughTheParent) {
    // (1,2,3) + turn90·(2·(1,0,0)) = (1,2,3) + (0,0,−2)
    ExpectNear(child->position(), {1, 2, 1});
    ExpectSameRotation(child->rotation(), Quaternion::AngleAxis(90, Vector3::up()));
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // The quarter turn about y takes +z to +x and +x to −z.
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->right(), {0, 0, -1});
    // A point gets scale, turn and position: (1, 2, 3) + (2, 0, 0) = (3, 2, 3). The direction
    // below gets the turn alone and keeps its length of 1.
    ExpectNear(parent->TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
}

TEST_F(TransformTest, InverseTransformUndoesTransform) {
    const Vector3 local{0.5f, -1, 4};
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(local)), local);
    ExpectNear(parent->InverseTransformDirection(parent->TransformDirection(local)), local);
}

TEST_F(TransformTest, MovingTheParentMovesCachedChildren) {
    Transform* grandchild = GameObject::Create("Grandchild")->transform();
    grandchild->SetParent(child, false);
    ExpectNear(grandchild->position(), {1, 2, 1});  // caches every level
    parent->SetPosition({0, 0, 0});
    ExpectNear(child->position(), {0, 0, -2});
    ExpectNear(grandchild->position(), {0, 0, -2});
    child->SetLocalPosition({0, 1, 0});
    // Two levels have changed since the last read, and the grandchild must notice both: its
    // parent's offset (0, 1, 0) is doubled by the scale to (0, 2, 0).
    parent->SetRotation(Quaternion::identity());
    ExpectNear(grandchild->position(), {0, 2, 0});
}

TEST_F(TransformTest, SettingWorldPoseOfAChildWritesTheRightLocalPose) {
    child->SetPosition({1, 2, 7});
    // The world offset from the parent is (0, 0, 4). Undoing the turn gives (−4, 0, 0), and
    // undoing the scale of 2 gives (−2, 0, 0).
    ExpectNear(child->localPosition(), {-2, 0, 0});
    child->SetRotation(Quaternion::identity());
    ExpectSameRotation(child->localRotation(), Quaternion::AngleAxis(-90, Vector3::up()));
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalPoseAsAsked) {
    Transform* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({10, 0, 0});
    // With false the local position stays (1, 0, 0), so the child jumps to 10 + 1 = 11 in x.
    child->SetParent(other, false);
    ExpectNear(child->localPosition(), {1, 0, 0});
    ExpectNear(child->position(), {11, 0, 0});
    child->SetParent(parent, true);
    ExpectNear(child->position(), {11, 0, 0});
    ExpectNear(child->lossyScale(), {1, 1, 1});
    // The child had world scale 1 under Other, so beneath a parent scaled by 2 it needs 1 / 2 =
    // 0.5 to look the same.
    ExpectNear(child->localScale(), {0.5f, 0.5f, 0.5f});
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {11, 0, 0});
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(TransformTest, ReparentingUnderItsOwnDescendantIsRefused) {
    // Accepting this would close a loop in the tree. The call must leave both existing links
    // untouched.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
}

TEST_F(TransformTest, SiblingOrderFollowsParentingAndSetSiblingIndex) {
    Transform* second = GameObject::Create("Second")->transform();
    Transform* third = GameObject::Create("Third")->transform();
    second->SetParent(parent);
    third->SetParent(parent);
    EXPECT_EQ(child->GetSiblingIndex(), 0);
    EXPECT_EQ(second->GetSiblingIndex(), 1);
    EXPECT_EQ(third->GetSiblingIndex(), 2);
    // Moving Third to the front pushes the others back: Third, Child, Second.
    third->SetSiblingIndex(0);
    ASSERT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->GetChild(0), third);
    EXPECT_EQ(parent->GetChild(1), child);
    EXPECT_EQ(parent->GetChild(2), second);
    // An index past the end means the last place, giving Third, Second, Child.
    child->SetSiblingIndex(99);
    EXPECT_EQ(parent->GetChild(2), child);
    second->SetParent(nullptr);
    EXPECT_EQ(parent->childCount(), 2);
    // With Second gone, Child moves down from 2 to 1.
    EXPECT_EQ(child->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, RootAndIsChildOf) {
    Transform* grandchild = GameObject::Create("Grandchild")->transform();
    grandchild->SetParent(child);
    EXPECT_EQ(grandchild->root(), parent);
    EXPECT_TRUE(grandchild->IsChildOf(parent));
    EXPECT_FALSE(parent->IsChildOf(grandchild));
}

TEST_F(TransformTest, LookAtTurnsForwardOntoTheTarget) {
    Transform* eye = GameObject::Create("Eye")->transform();
    eye->SetPosition({0, 0, 0});
    eye->LookAt({5, 0, 0});
    ExpectNear(eye->forward(), {1, 0, 0});
    eye->LookAt({0, 0, 0});  // target at the eye: unchanged, no NaN
    ExpectNear(eye->forward(), {1, 0, 0});
}

}  // namespace
}  // namespace platform
