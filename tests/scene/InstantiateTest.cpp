/*
 * Checks what Instantiate copies and where the copy ends up. The fixture's template is a car with
 * a wheel and a FieldHolder whose references point at the wheel, at the car itself and at objects
 * outside. Tests copy it and compare the copy's fields, references, pose and callbacks with the
 * template. References into the template must lead to the matching part of the copy, and the
 * others must stay as they are.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/MathExpectations.h"
#include "tests/scene/SceneFixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class InstantiateTest : public SceneTest {
protected:
    // Template "Car" with child "Wheel"; its holder points at the wheel (inside) and at a probe
    // on "Track" (outside).
    InstantiateTest() {
        outside = GameObject::Create("Track");
        outsideProbe = outside->AddComponent<CallbackProbe>();
        original = GameObject::Create("Car");
        wheel = GameObject::Create("Wheel");
        wheel->transform()->SetParent(original->transform(), false);
        wheel->transform()->SetLocalPosition({1, 0, 0});
        holder = original->AddComponent<FieldHolder>();
        holder->count = 7;
        holder->label = "red";
        holder->target = wheel;
        holder->probe = outsideProbe;
        // Covers a child, an outsider and the template's own root in one list.
        holder->targets = {wheel, outside, original};
        holder->tags = {PriceTag{"wheel", 10, wheel}, PriceTag{"track", 20, outside}};
        // This field is not bound, so the copy must show its default 0; a 99 there would mean that
        // the whole object had been copied.
        holder->unboundState = 99;
        original->tag = "Player";
        original->layer = 8;
    }

    GameObject* outside;
    CallbackProbe* outsideProbe;
    GameObject* original;
    GameObject* wheel;
    FieldHolder* holder;
};

TEST_F(InstantiateTest, ReferencesInsideTheTemplatePointIntoTheCopy) {
    GameObject* copy = GameObject::Instantiate(original, {5, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    auto* copied = copy->GetComponent<FieldHolder>();
    ASSERT_NE(copied, nullptr);
    // Guards the GetChild(0) call that follows.
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copiedWheel = copy->transform()->GetChild(0)->gameObject();
    EXPECT_NE(copiedWheel, wheel);
    // The same remapping has to reach a single reference, the entries of a list and a reference
    // inside a record.
    EXPECT_EQ(copied->target.get(), copiedWheel);
    EXPECT_EQ(copied->targets[0].get(), copiedWheel);
    EXPECT_EQ(copied->targets[2].get(), copy);
    EXPECT_EQ(copied->tags[0].marker.get(), copiedWheel);
    // The original keeps its own references.
    EXPECT_EQ(holder->target.get(), wheel);
}

TEST_F(InstantiateTest, ReferencesOutsideTheTemplateStay) {
    auto* copied = GameObject::Instantiate(original, {}, Quaternion::identity())->GetComponent<FieldHolder>();
    EXPECT_EQ(copied->probe.get(), outsideProbe);
    EXPECT_EQ(copied->targets[1].get(), outside);
    EXPECT_EQ(copied->tags[1].marker.get(), outside);
}

TEST_F(InstantiateTest, CopiesBoundFieldsNameTagLayerAndPlacesTheCopy) {
    // A quarter turn about y takes +x to −z. The wheel's offset (1, 0, 0) becomes (0, 0, −1), so
    // its copy lands at (5, 0, 0) + (0, 0, −1) = (5, 0, −1).
    const Quaternion turn = Quaternion::AngleAxis(90, Vector3::up());
    GameObject* copy = GameObject::Instantiate(original, {5, 0, 0}, turn);
    auto* copied = copy->GetComponent<FieldHolder>();
    EXPECT_EQ(copied->count, 7);
    EXPECT_EQ(copied->label, "red");
    EXPECT_EQ(copied->unboundState, 0);
    EXPECT_EQ(copy->name, "Car");
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->layer, 8);
    ExpectNear(copy->transform()->position(), {5, 0, 0});
    ExpectSameRotation(copy->transform()->rotation(), turn);
    // The wheel keeps its local offset, turned with the copy.
    ExpectNear(copy->transform()->GetChild(0)->position(), {5, 0, -1});
}

TEST_F(InstantiateTest, AwakeSeesReferencesAlreadyRemapped) {
    auto* copied = GameObject::Instantiate(original, {}, Quaternion::identity())->GetComponent<FieldHolder>();
    // The flag is not bound, so it comes from the copy's own Awake. A target still pointing at the
    // template's wheel would not lie under the copy and would give false.
    EXPECT_TRUE(copied->targetWasInsideAtAwake);
}

TEST_F(InstantiateTest, UnderAParentThePoseIsInWorldSpace) {
    GameObject* garage = GameObject::Create("Garage");
    garage->transform()->SetPosition({0, 10, 0});
    GameObject* copy = GameObject::Instantiate(original, {5, 0, 0}, Quaternion::identity(), garage->transform());
    EXPECT_EQ(copy->transform()->parent(), garage->transform());
    ExpectNear(copy->transform()->position(), {5, 0, 0});
    // The requested world position is kept by subtracting the garage's height: 0 − 10 = −10.
    ExpectNear(copy->transform()->localPosition(), {5, -10, 0});
}

TEST_F(InstantiateTest, CopyOfAnInactiveChildStaysInactiveAndSilent) {
    wheel->AddComponent<CallbackProbe>();
    wheel->SetActive(false);
    // The copied wheel has the same name as the original, so their events share one prefix; old
    // entries must go first.
    ProbeEvents().clear();
    GameObject* copy = GameObject::Instantiate(original, {}, Quaternion::identity());
    GameObject* copiedWheel = copy->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(copiedWheel->activeSelf());
    EXPECT_TRUE(EventsOf("Wheel").empty());
    copiedWheel->SetActive(true);
    // Both callbacks arrive inside SetActive, without a step, and Start is not among them yet.
    EXPECT_THAT(EventsOf("Wheel"), ElementsAre("Awake", "OnEnable"));
}

}  // namespace
}  // namespace platform
