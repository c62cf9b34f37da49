/*
 * Makes one component throw from a chosen callback and checks that the engine logs it once and
 * goes on. Each case builds a scene that brings the callback about, runs 40 frames and then
 * compares the log, the record of throws and the call counts of a second object. That object is
 * made after the faulty one, so an exception that cut a pass short would show up as a missing
 * call. A last test checks that the faulty component itself goes on being updated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"
#include "tests/support/TestTypes.h"

namespace platform {

// The callbacks that threw, kept outside the component: some cases destroy it.
std::vector<std::string>& Thrown() {
    // One list is shared by the whole process, so a test that reads it has to clear it first.
    static std::vector<std::string> thrown;
    return thrown;
}

// Throws from the one callback named in `failIn`, the first time that callback runs, and counts
// how often its Update runs so the test can see it keeps being called afterwards.
class Faulty : public Behaviour, public IPointerClickHandler {
    CURVED_COMPONENT(Faulty, Behaviour)
    static void Bind(TypeBinder<Faulty>& b) { b.Method("Explode", &Faulty::Explode).Method("Smoulder", &Faulty::Smoulder); }

    std::string failIn;
    int updates = 0;
    bool thrown = false;

    // The flag and the record are set before the throw, since nothing after it runs. The flag
    // limits each component to one throw, so a callback that runs in 40 frames still gives a
    // single log line.
    void Fail(const char* callback) {
        if (thrown || failIn != callback) return;
        thrown = true;
        Thrown().push_back(callback);
        throw std::runtime_error(std::string("boom in ") + callback);
    }
    void Explode() { Fail("Explode"); }
    // Waiting a frame first means the throw happens when the engine resumes the routine, not
    // inside the StartCoroutine call. The log is expected to call it "a routine", not by its
    // method name.
    Routine Smoulder() {
        co_await NextFrame{};
        Fail("a routine");
    }

    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void Start() override { Fail("Start"); }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void Update() override {
        // Counted before Fail, so the update that throws is included.
        ++updates;
        Fail("Update");
    }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnDisable() override { Fail("OnDisable"); }
    void OnDestroy() override { Fail("OnDestroy"); }
    void OnCollisionEnter(const Collision&) override { Fail("OnCollisionEnter"); }
    void OnCollisionStay(const Collision&) override { Fail("OnCollisionStay"); }
    void OnTriggerEnter(Collider&) override { Fail("OnTriggerEnter"); }
    void OnTriggerEnter2D(Collider2D&) override { Fail("OnTriggerEnter2D"); }
    void OnPreCull() override { Fail("OnPreCull"); }
    void OnPreRender() override { Fail("OnPreRender"); }
    void OnGUI() override { Fail("OnGUI"); }
    void OnDrawGizmos() override { Fail("OnDrawGizmos"); }
    void OnPointerClick(const PointerEventData&) override { Fail("OnPointerClick"); }
};

// Made after the faulty object, so it comes later in every pass: it must still get every call.
class Witness : public Behaviour {
    CURVED_COMPONENT(Witness, Behaviour)
    static void Bind(TypeBinder<Witness>&) {}

    int fixedUpdates = 0, updates = 0, lateUpdates = 0, guis = 0;
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnGUI() override { ++guis; }
};

namespace {

struct BoundaryCase {
    // Serves three purposes: it selects the callback that throws, forms the expected log line and
    // gives the case its test name.
    const char* callback;
    // Builds the faulty object (named "Faulty") and whatever makes the callback happen.
    std::function<Faulty*(HeadlessRunner&, const char* callback)> setUp;
    // What happens after the first frame (most callbacks need nothing).
    std::function<void(Faulty&)> afterFirstFrame;
};

void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.callback; }

// The field is set after AddComponent returns, which is early enough for callbacks that come with
// a frame, such as Start, but too late for Awake and OnEnable.
Faulty* Plain(HeadlessRunner&, const char* callback) {
    auto* faulty = GameObject::Create("Faulty")->AddComponent<Faulty>();
    faulty->failIn = callback;
    return faulty;
}

// Awake and OnEnable run inside AddComponent on an active object, before the field can be set:
// the object is made inactive, given the field, then activated.
Faulty* ActivatedLater(HeadlessRunner&, const char* callback) {
    GameObject* object = GameObject::Create("Faulty");
    object->SetActive(false);
    auto* faulty = object->AddComponent<Faulty>();
    faulty->failIn = callback;
    object->SetActive(true);
    return faulty;
}

// The ground's top is at y = 0. A unit box centred at 0.6 has its underside at 0.1 and falls that
// far in about 0.14 s, some 7 frames of 0.02 s. It then rests there, which gives OnCollisionStay
// its calls.
Faulty* OnAFallingBox(HeadlessRunner& runner, const char* callback) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {10, 1, 10};
    Faulty* faulty = Plain(runner, callback);
    faulty->gameObject()->transform()->SetPosition({0, 0.6f, 0});
    faulty->gameObject()->AddComponent<BoxCollider>();
    faulty->gameObject()->AddComponent<Rigidbody>();
    return faulty;
}

Faulty* OnATriggerZone(HeadlessRunner& runner, const char* callback) {
    Faulty* faulty = Plain(runner, callback);
    auto* zone = faulty->gameObject()->AddComponent<BoxCollider>();
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    GameObject* box = GameObject::Create("Box");  // inside the zone from the start
    box->AddComponent<BoxCollider>();
    // Without gravity the box stays inside the zone instead of dropping out of it.
    box->AddComponent<Rigidbody>()->useGravity = false;
    return faulty;
}

// Both boxes sit at the same place and neither is given a body or marked as a trigger, so the
// overlap alone must bring the callback.
Faulty* OnA2DTrigger(HeadlessRunner& runner, const char* callback) {
    Faulty* faulty = Plain(runner, callback);
    faulty->gameObject()->AddComponent<BoxCollider2D>()->size = {1, 1};
    GameObject::Create("Coin")->AddComponent<BoxCollider2D>()->size = {1, 1};
    return faulty;
}

Faulty* OnTheCamera(HeadlessRunner& runner, const char* callback) {
    Faulty* faulty = Plain(runner, callback);
    faulty->gameObject()->AddComponent<Camera>();
    // The render system must already be in the engine here, which is why the test adds it before
    // calling setUp. Gizmos are switched on for the OnDrawGizmos case.
    runner.engine().GetSystem<RenderSystem>()->showGizmos = true;
    return faulty;
}

// The rectangle and the image give the object an area on the screen for the click to land on.
Faulty* OnAnImage(HeadlessRunner& runner, const char* callback) {
    Faulty* faulty = Plain(runner, callback);
    faulty->gameObject()->transform()->SetPosition({300, 300, 0});
    faulty->gameObject()->AddComponent<UIRect>()->size = {200, 100};
    faulty->gameObject()->AddComponent<Image>();
    return faulty;
}

class ErrorBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(ErrorBoundary, AThrowIsLoggedOnceWithObjectTypeAndCallbackAndEveryoneElseRunsOn) {
    RegisterTestTypes<Faulty, Witness>();
    const BoundaryCase& c = GetParam();
    Thrown().clear();
    // Made before the scene is built, because the Awake and OnEnable cases already throw inside
    // setUp.
    LogCapture log;
    // A frame as long as the physics step is what lets fixedUpdates be compared with the number of
    // frames.
    HeadlessRunner runner({}, 0.02f);  // one physics step a frame
    runner.engine().AddSystem<RenderSystem>();
    Faulty* faulty = c.setUp(runner, c.callback);
    auto* witness = GameObject::Create("Witness")->AddComponent<Witness>();
    runner.Step();
    // Cases without a follow-up hold an empty std::function, and calling one would throw. The
    // DestroyIt case ends the object's life, so faulty is not used after this.
    if (c.afterFirstFrame) c.afterFirstFrame(*faulty);
    // Forty frames of 0.02 s make 0.8 s, enough for the falling box to land and for the delayed
    // Invoke to fire.
    const int frames = 40;
    runner.Step(frames - 1);

    // For Update this reads "Error in Update of 'Faulty' (Faulty): boom in Update".
    const std::string expected = std::string("Error in ") + c.callback + " of 'Faulty' (Faulty): boom in " + c.callback;
    EXPECT_EQ(log.Count(expected), 1) << "expected the line: " << expected;
    EXPECT_EQ(log.Count("Error in "), 1) << "one line per throw, nothing else";
    // Shows that the chosen callback really ran and threw, and that no other one did.
    EXPECT_EQ(Thrown(), std::vector<std::string>{c.callback});
    // The frame went on for everybody else, in every frame, the faulty frame included.
    EXPECT_EQ(witness->fixedUpdates, frames);
    EXPECT_EQ(witness->updates, frames);
    EXPECT_EQ(witness->lateUpdates, frames);
    EXPECT_EQ(witness->guis, frames);
}

void Deactivate(Faulty& faulty) { faulty.gameObject()->SetActive(false); }
void DestroyIt(Faulty& faulty) { GameObject::Destroy(faulty.gameObject()); }
// The delay of 0.1 s is about five frames, well inside the run.
void InvokeExplode(Faulty& faulty) { faulty.Invoke("Explode", 0.1f); }
void StartSmoulder(Faulty& faulty) { faulty.StartCoroutine("Smoulder"); }
// The result is checked so that a click that finds no target fails here, and not just as a missing
// log line.
void Tap(Faulty&) { EXPECT_TRUE(UIScript::Click("Faulty")); }

INSTANTIATE_TEST_SUITE_P(
    EveryCallbackKind, ErrorBoundary,
    ::testing::Values(BoundaryCase{"Awake", ActivatedLater, {}}, BoundaryCase{"OnEnable", ActivatedLater, {}},
                      BoundaryCase{"Start", Plain, {}}, BoundaryCase{"FixedUpdate", Plain, {}},
                      BoundaryCase{"Update", Plain, {}}, BoundaryCase{"LateUpdate", Plain, {}},
                      BoundaryCase{"OnDisable", Plain, Deactivate}, BoundaryCase{"OnDestroy", Plain, DestroyIt},
                      BoundaryCase{"OnCollisionEnter", OnAFallingBox, {}},
                      BoundaryCase{"OnCollisionStay", OnAFallingBox, {}},
                      BoundaryCase{"OnTriggerEnter", OnATriggerZone, {}},
                      BoundaryCase{"OnTriggerEnter2D", OnA2DTrigger, {}}, BoundaryCase{"OnPreCull", OnTheCamera, {}},
                      BoundaryCase{"OnPreRender", OnTheCamera, {}}, BoundaryCase{"OnGUI", OnTheCamera, {}},
                      BoundaryCase{"OnDrawGizmos", OnTheCamera, {}}, BoundaryCase{"OnPointerClick", OnAnImage, Tap},
                      BoundaryCase{"Explode", Plain, InvokeExplode}, BoundaryCase{"a routine", Plain, StartSmoulder}),
    [](const auto& info) {
        std::string name = info.param.callback;
        // Test names may not contain spaces, so "a routine" becomes "aroutine".
        std::erase(name, ' ');
        return name;
    });

TEST(ErrorBoundary, TheFaultyBehaviourItselfKeepsBeingCalledInLaterFrames) {
    RegisterTestTypes<Faulty>();
    LogCapture log;
    HeadlessRunner runner;
    Faulty* faulty = Plain(runner, "Update");
    runner.Step(5);
    EXPECT_TRUE(faulty->thrown);
    // All five frames count, the one that threw among them, so the component was not switched off
    // by its error.
    EXPECT_EQ(faulty->updates, 5);
}

}  // namespace
}  // namespace platform
