/*
 * Checks when destroyed objects and components go away: Destroy leaves them alive until the end of
 * the frame, DestroyImmediate removes them before it returns. The fixture builds a parent and a
 * child, each with a CallbackProbe, and the tests destroy one of them and step the runner. They
 * watch the result through Ref handles, which turn false once their target is gone, through name
 * lookups and through the shared probe log.
 */
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/scene/SceneFixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class DestroyTest : public SceneTest {
protected:
    DestroyTest() {
        parent = GameObject::Create("Parent");
        parentProbe = parent->AddComponent<CallbackProbe>();
        child = GameObject::Create("Child");
        child->transform()->SetParent(parent->transform());
        childProbe = child->AddComponent<CallbackProbe>();
        // One frame runs before each test so that Start is already spent; otherwise it would turn
        // up in the exact event lists compared below.
        runner.Step();
    }
    GameObject* parent;
    GameObject* child;
    CallbackProbe* parentProbe;
    CallbackProbe* childProbe;
};

TEST_F(DestroyTest, BehaviourListDropsExactlyTheDestroyedOnesAcrossFrames) {
    std::vector<CallbackProbe*> probes;
    for (int i = 0; i < 4; ++i) probes.push_back(GameObject::Create("P" + std::to_string(i))->AddComponent<CallbackProbe>());
    // Skips null entries, since DestroyImmediate between frames may leave a hole that closes only
    // on a later step.
    const auto live = [&] {
        std::vector<Behaviour*> found;
        for (Behaviour* behaviour : runner.scene().behaviours()) {
            if (behaviour) found.push_back(behaviour);
        }
        return found;
    };
    GameObject::Destroy(probes[1]->gameObject());
    runner.Step();  // the list closes up: the later behaviours move down a place
    // Compared without a null filter, so a hole left in P1's place would fail here.
    EXPECT_THAT(runner.scene().behaviours(), ElementsAre(parentProbe, childProbe, probes[0], probes[2], probes[3]));
    GameObject::DestroyImmediate(probes[3]->gameObject());
    // Only the component goes, not the Parent object, so childProbe further down the hierarchy
    // must stay in the list.
    GameObject::DestroyImmediate(parentProbe);
    EXPECT_THAT(live(), ElementsAre(childProbe, probes[0], probes[2]));
}

TEST_F(DestroyTest, DeferredDestroyLeavesTheObjectAliveUntilTheEndOfTheFrame) {
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<CallbackProbe> probeRef = childProbe;
    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(probeRef);
    // An object waiting to be destroyed can still be found by name until the step below.
    EXPECT_EQ(GameObject::Find("Parent"), parentRef.get());
    runner.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(DestroyTest, DestroyedInUpdateStillGetsThatFramesLaterCallsThenNothing) {
    ProbeEvents().clear();
    GameObject::Destroy(parent);
    runner.Step();
    std::vector<std::string> events = EventsOf("Parent");
    std::erase(events, "FixedUpdate");  // whether this frame has a physics step is not the point
    // Destroy was called before the frame began, yet Update and LateUpdate still arrive; the
    // teardown pair follows them.
    EXPECT_THAT(events, ElementsAre("Update", "LateUpdate", "OnDisable", "OnDestroy"));
    ProbeEvents().clear();
    runner.Step(3);
    EXPECT_TRUE(ProbeEvents().empty());
}

TEST_F(DestroyTest, DestroyImmediateActsAtOnceOnChildrenToo) {
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<CallbackProbe> probeRef = childProbe;
    ProbeEvents().clear();
    GameObject::DestroyImmediate(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_THAT(EventsOf("Child"), ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_THAT(EventsOf("Parent"), ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_TRUE(runner.scene().GetRootGameObjects().empty());
    runner.Step();
    // The log was cleared before the destroy, so the zero covers the step as well.
    EXPECT_EQ(CountOf("Parent.Update") + CountOf("Child.Update"), 0);
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject::DestroyImmediate(child);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(parent->IsAlive());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
    Ref<CallbackProbe> probeRef = parentProbe;
    GameObject::Destroy(parentProbe);
    EXPECT_TRUE(probeRef);
    runner.Step();
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(parent->GetComponent<CallbackProbe>(), nullptr);
    EXPECT_TRUE(parent->IsAlive());
    ProbeEvents().clear();
    runner.Step();
    EXPECT_TRUE(EventsOf("Parent").empty());
}

TEST_F(DestroyTest, DestroyTwiceInOneFrameEndsOnce) {
    GameObject::Destroy(parent);
    GameObject::Destroy(parent);
    // The child is already due to go with its parent, and asking for it separately must not add a
    // second OnDestroy.
    GameObject::Destroy(child);
    runner.Step();
    EXPECT_EQ(CountOf("Parent.OnDestroy"), 1);
    EXPECT_EQ(CountOf("Child.OnDestroy"), 1);
}

}  // namespace
}  // namespace platform
