/*
 * Checks how objects and components are looked up by name, path, tag and type, across the scene or
 * along the hierarchy. The fixture's car has two children called Body, so the tests can tell a
 * search that stops at the first match from one that goes on to the next sibling. Tests then
 * switch objects off, destroy them or add components, and expect the answers to follow at once or
 * after a step. The last test compares the scene's type queries with a plain scan over its
 * objects.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/scene/SceneFixture.h"

namespace platform {
namespace {

class FindTest : public SceneTest {
protected:
    // Car ─ Body ─ Wheel (probe)      Car ─ Body (second, with Light) ─ Light
    FindTest() {
        // The order of creation matters: the tests expect scene-wide results as Car, Body, Wheel,
        // second Body, Light.
        car = Make("Car", nullptr);
        body = Make("Body", car);
        wheel = Make("Wheel", body);
        secondBody = Make("Body", car);
        light = Make("Light", secondBody);
        wheelProbe = wheel->AddComponent<CallbackProbe>();
        lightProbe = light->AddComponent<CallbackProbe>();
        car->tag = "Player";
        light->tag = "Lamp";
        secondBody->tag = "Lamp";
    }
    static GameObject* Make(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        // A null parent leaves the object at the root of the scene.
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    GameObject *car, *body, *wheel, *secondBody, *light;
    CallbackProbe *wheelProbe, *lightProbe;
};

TEST_F(FindTest, ByNameFindsTheFirstActiveObject) {
    EXPECT_EQ(GameObject::Find("Wheel"), wheel);
    EXPECT_EQ(GameObject::Find("Body"), body);
    body->SetActive(false);
    EXPECT_EQ(GameObject::Find("Body"), secondBody);
    // Wheel is still switched on itself, but its parent is off, and the search goes by the state
    // of the whole chain.
    EXPECT_EQ(GameObject::Find("Wheel"), nullptr);
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
}

TEST_F(FindTest, ByPathWalksNamesAndTriesEverySiblingOfThatName) {
    EXPECT_EQ(GameObject::Find("Car/Body/Wheel"), wheel);
    // The first Body has no Light, so the walk must come back and try the second one.
    EXPECT_EQ(GameObject::Find("Car/Body/Light"), light);
    EXPECT_EQ(car->transform()->Find("Body/Light"), light->transform());
    EXPECT_EQ(car->transform()->Find("Body"), body->transform());
    EXPECT_EQ(car->transform()->Find("Wheel"), nullptr);  // direct children only
    EXPECT_EQ(GameObject::Find("Body/Wheel"), nullptr);   // a path starts at a root
    wheel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Car/Body/Wheel"), nullptr);
}

TEST_F(FindTest, ByTag) {
    EXPECT_EQ(GameObject::FindWithTag("Player"), car);
    // Light was tagged before the second Body, yet comes after it: results follow scene order, not
    // the order of tagging.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Lamp"), (std::vector<GameObject*>{secondBody, light}));
    light->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Lamp"), (std::vector<GameObject*>{secondBody}));
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);
    EXPECT_TRUE(car->CompareTag("Player"));
}

TEST_F(FindTest, DestroyedObjectsAreNotFound) {
    GameObject::DestroyImmediate(light);
    EXPECT_EQ(GameObject::FindWithTag("Lamp"), secondBody);
    EXPECT_EQ(GameObject::Find("Light"), nullptr);
}

TEST_F(FindTest, ComponentInChildrenSearchesSelfThenDepthFirstInOrder) {
    // Car has no probe of its own, so the search goes down through the first Body to Wheel before
    // it looks at the second Body.
    EXPECT_EQ(car->GetComponentInChildren<CallbackProbe>(), wheelProbe);
    EXPECT_EQ(secondBody->GetComponentInChildren<CallbackProbe>(), lightProbe);
    auto* own = car->AddComponent<CallbackProbe>();
    EXPECT_EQ(car->GetComponentInChildren<CallbackProbe>(), own);
    EXPECT_EQ(car->GetComponentsInChildren<CallbackProbe>(),
              (std::vector<CallbackProbe*>{own, wheelProbe, lightProbe}));
}

TEST_F(FindTest, ComponentInChildrenSkipsInactiveUnlessAsked) {
    body->SetActive(false);
    // With the first Body off, Wheel's probe is passed over and the one on Light is next.
    EXPECT_EQ(car->GetComponentInChildren<CallbackProbe>(), lightProbe);
    EXPECT_EQ(car->GetComponentInChildren<CallbackProbe>(true), wheelProbe);
    car->SetActive(false);
    // The starting object is held to the same rule: when it is off, nothing below it counts as
    // active either.
    EXPECT_EQ(car->GetComponentInChildren<CallbackProbe>(), nullptr);
}

TEST_F(FindTest, ComponentInParentSearchesSelfThenAncestors) {
    EXPECT_EQ(wheel->GetComponentInParent<CallbackProbe>(), wheelProbe);
    auto* top = car->AddComponent<FieldHolder>();
    EXPECT_EQ(wheel->GetComponentInParent<FieldHolder>(), top);
    EXPECT_EQ(wheelProbe->GetComponentInParent<FieldHolder>(), top);
    // The search only goes upwards, so the probes on Wheel and Light below do not count.
    EXPECT_EQ(car->GetComponentInParent<CallbackProbe>(), nullptr);
}

TEST_F(FindTest, SceneFindObjectsOfType) {
    EXPECT_EQ(runner.scene().FindObjectOfType<CallbackProbe>(), wheelProbe);
    EXPECT_EQ(runner.scene().FindObjectsOfType<CallbackProbe>().size(), 2u);
    wheel->SetActive(false);
    EXPECT_EQ(runner.scene().FindObjectOfType<CallbackProbe>(), lightProbe);
    EXPECT_EQ(runner.scene().FindObjectOfType<CallbackProbe>(true), wheelProbe);
}

// What FindObjectsOfType used to do: every object in order, each object's components in order.
template <class T>
std::vector<T*> ScanFor(const Scene& scene, bool includeInactive) {
    std::vector<T*> found;
    for (const auto& object : scene.objects()) {
        // Tests the state of the whole chain, so a wheel that is on under a body that is off is
        // left out.
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

TEST_F(FindTest, ObjectsOfTypeStayInSceneOrderAsComponentsComeAndGo) {
    Scene& scene = runner.scene();
    // Compares both settings of the inactive flag, for an exact class and for a base class. The
    // Behaviour query also has to place FieldHolder among the probes.
    const auto expectSameAsScan = [&](const char* when) {
        for (const bool inactive : {false, true}) {
            EXPECT_EQ(scene.FindObjectsOfType<CallbackProbe>(inactive), ScanFor<CallbackProbe>(scene, inactive)) << when;
            EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(inactive), ScanFor<Behaviour>(scene, inactive)) << when;
        }
    };
    EXPECT_EQ(scene.FindObjectsOfType<CallbackProbe>(), (std::vector<CallbackProbe*>{wheelProbe, lightProbe}));
    auto* carProbe = car->AddComponent<CallbackProbe>();  // the first object, so first in the list
    car->AddComponent<FieldHolder>();
    auto* lateProbe = GameObject::Create("Late")->AddComponent<CallbackProbe>();
    EXPECT_EQ(scene.FindObjectsOfType<CallbackProbe>(), (std::vector<CallbackProbe*>{carProbe, wheelProbe, lightProbe, lateProbe}));
    expectSameAsScan("after adding");
    body->SetActive(false);
    expectSameAsScan("with the wheel inactive");
    GameObject::DestroyImmediate(wheel);
    expectSameAsScan("after destroying the wheel at once");
    // Both requests are deferred, so the step is needed before the comparison. Only carProbe goes,
    // not Car, whose FieldHolder must still appear in the Behaviour query.
    GameObject::Destroy(light);
    GameObject::Destroy(carProbe);
    runner.Step();
    EXPECT_EQ(scene.FindObjectsOfType<CallbackProbe>(), (std::vector<CallbackProbe*>{lateProbe}));
    expectSameAsScan("after the frame's destroys");
    // The count proves that the callback ran; without it, a loop that visited nothing would pass.
    int visited = 0;
    scene.ForEachObjectOfType<CallbackProbe>([&](CallbackProbe* probe) {
        EXPECT_EQ(probe, lateProbe);
        ++visited;
    });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace platform
