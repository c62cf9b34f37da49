/*
 * Drives the car and bike showrooms, and the camera that orbits the vehicle on show, through
 * stored preferences, button calls and frame steps. A test stores its preferences first, opens a
 * screen that picks them up, then presses and checks the active objects, the index, the labels and
 * the store. One convention runs through it: when Next reaches the last vehicle the index becomes
 * -1, and Previous, Buy and Select must turn that back into a real index. The orbit tests reuse
 * the fixture but build their own rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/flow/Bike_Select.h"
#include "game/flow/Car_Select.h"
#include "game/keys/ProgressKeys.h"
#include "game/flow/Rotate_Camera.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "tests/flow/LevelChain.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

/// A showroom scene: N display objects, a buy panel with its price label, and the go-on button.
class Showroom : public LevelChain {
protected:
    // Fills the panels, labels and car list before the frame is stepped, so the screen's first
    // frame finds them complete. A price's position is its car's number. Preferences the opening
    // should see must be stored before this call. Cars start inactive, so an active one was
    // switched on by the screen, and they are appended to vehicles_, which a test must clear
    // before opening a second showroom.
    Ref<Car_Select> OpenCarShowroom(const std::vector<int>& prices) {
        Ref<Car_Select> screen = StartIn<Car_Select>(0);
        screen->Buy_Panel = GameObject::Create("Buy Panel");
        screen->Next_btn = GameObject::Create("Next Button");
        screen->vehicle_cost = GameObject::Create("Price")->AddComponent<Text>();
        screen->Total_Coin = GameObject::Create("Coins")->AddComponent<Text>();
        for (size_t i = 0; i < prices.size(); ++i) {
            Ref<GameObject> car = GameObject::Create("Car " + std::to_string(i));
            car->SetActive(false);
            screen->Car_prefabs.push_back({car, prices[i]});
            vehicles_.push_back(car);
        }
        runner_.Step();
        return screen;
    }

    Ref<Bike_Select> OpenBikeShowroom(int count) {
        Ref<Bike_Select> screen = StartIn<Bike_Select>(0);
        for (int i = 0; i < count; ++i) {
            Ref<GameObject> bike = GameObject::Create("Bike " + std::to_string(i));
            bike->SetActive(false);
            screen->Bike_prefabs.push_back(bike);
            vehicles_.push_back(bike);
        }
        runner_.Step();
        return screen;
    }

    /// The indices of the display objects that are active.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < vehicles_.size(); ++i) {
            if (vehicles_[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    std::vector<Ref<GameObject>> vehicles_;
};

// One walk through a showroom. `index` and `shown` need an entry for each letter of `presses`. The
// two differ only where Next has just reached the last vehicle: the index is then -1 while vehicle
// count - 1 is on show.
struct PagingCase {
    const char* name;
    int count;
    int start;              // the stored current vehicle
    const char* presses;    // N = next, P = previous
    std::vector<int> index; // the index after each press
    std::vector<int> shown; // the one vehicle on show after each press
};

class Paging : public Showroom, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, BothShowroomsPageTheSameWay) {
    const PagingCase& c = GetParam();
    for (bool cars : {true, false}) {
        SCOPED_TRACE(cars ? "cars" : "bikes");
        // Without this the cars of the first round would stay in the list and shift the bikes'
        // indices.
        vehicles_.clear();
        PlayerPrefs::SetInt(cars ? ProgressKeys::CurrentCar : ProgressKeys::CurrentBike, c.start);
        Ref<Car_Select> carScreen;
        Ref<Bike_Select> bikeScreen;
        if (cars) carScreen = OpenCarShowroom(std::vector<int>(c.count, 100));
        else bikeScreen = OpenBikeShowroom(c.count);
        ASSERT_EQ(Shown(), std::vector<int>{c.start});
        for (size_t i = 0; c.presses[i]; ++i) {
            const bool next = c.presses[i] == 'N';
            if (cars) next ? carScreen->Next_Vehicle() : carScreen->Pre_Vehicle();
            else next ? bikeScreen->Next_Vehicle() : bikeScreen->Pre_Vehicle();
            EXPECT_EQ(cars ? carScreen->car_index() : bikeScreen->bike_index(), c.index[i]) << "press " << i;
            EXPECT_EQ(Shown(), std::vector<int>{c.shown[i]}) << "press " << i;
        }
    }
}

// In the fourth case six vehicles start at 3: Next shows 4, Next shows 5 with index -1, Previous
// keeps 5 on show and only turns the index into 5, and the second Previous shows 4. With two
// vehicles the first Next already reaches the last one, hence -1 at once.
INSTANTIATE_TEST_SUITE_P(
    Showrooms, Paging,
    ::testing::Values(
        PagingCase{"SixFromFirstToTheEndAndRound", 6, 0, "NNNNNN", {1, 2, 3, 4, -1, 0}, {1, 2, 3, 4, 5, 0}},
        PagingCase{"SixFromTheLastWraps", 6, 5, "N", {0}, {0}},
        PagingCase{"SixPreviousFromFirstWraps", 6, 0, "PP", {5, 4}, {5, 4}},
        PagingCase{"PreviousRightAfterReachingTheLastKeepsIt", 6, 3, "NNPP", {4, -1, 5, 4}, {4, 5, 5, 4}},
        PagingCase{"TwoVehicles", 2, 0, "NNNP", {-1, 0, -1, 1}, {1, 0, 1, 1}},
        PagingCase{"TwoVehiclesPreviousFromLast", 2, 1, "PP", {0, 1}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

/// What the store holds is not always an index the showroom has (a list shortened since, another
/// program): both showrooms then show vehicle 0, say so in one line, and a choice stores a real index.
class StoredIndexOutOfRange : public Showroom, public ::testing::WithParamInterface<int> {};

TEST_P(StoredIndexOutOfRange, BothShowroomsShowVehicleZeroWithALine) {
    for (bool cars : {true, false}) {
        SCOPED_TRACE(cars ? "cars" : "bikes");
        vehicles_.clear();
        const char* key = cars ? ProgressKeys::CurrentCar : ProgressKeys::CurrentBike;
        PlayerPrefs::SetInt(key, GetParam());
        // Capturing starts before the showroom opens, because the expected line is written during
        // the opening.
        LogCapture log;
        Ref<Car_Select> carScreen;
        Ref<Bike_Select> bikeScreen;
        if (cars) carScreen = OpenCarShowroom(std::vector<int>(6, 100));
        else bikeScreen = OpenBikeShowroom(6);
        EXPECT_EQ(Shown(), std::vector<int>{0});
        EXPECT_EQ(cars ? carScreen->car_index() : bikeScreen->bike_index(), 0);
        EXPECT_EQ(log.Count("\"" + std::string(key) + "\" holds " + std::to_string(GetParam())), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(key), GetParam()) << "kept until the player chooses";
        // Car 0 can be chosen although its price here is 100 and the test stores no ownership flag
        // for it.
        cars ? carScreen->Select_Car() : bikeScreen->Select_Bike();
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << "choosing stores the vehicle on show";
    }
}

// With six vehicles, 6 is the first index past the end. The screens use -1 themselves for the last
// vehicle, but read from the store it must lead to vehicle 0, not 5. The minus sign is spelled out
// because GoogleTest names take only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stored, StoredIndexOutOfRange, ::testing::Values(6, 7, -1, -2, 2147483647),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param);
                         });

struct StartCase {
    bool cars;
    int count;
    int start;  // the index on show before the press; -1: the last vehicle, reached by Next
    bool next;
};

// GoogleTest calls this to print a parameter, giving text such as "cars2 next from -1" instead of
// the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << (c.cars ? "cars" : "bikes") << c.count << (c.next ? " next" : " previous") << " from " << c.start;
}

/// One press from every index a showroom can hold, in both showrooms. What the player sees: Next
/// shows the following vehicle (the first after the last), Previous the one before (the last
/// from the first, and the last stays when Next had just reached it).
class EveryStart : public Showroom, public ::testing::WithParamInterface<StartCase> {};

TEST_P(EveryStart, OnePressShowsTheNeighbourAndLeavesTheIndexTheRulesName) {
    const StartCase& c = GetParam();
    const int last = c.count - 1;
    // Car 1 is owned; every other car but the free one must be bought.
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(1), 1);
    // An index of -1 cannot come from the store, where it is out of range, so Next has to produce
    // it. With two vehicles this stores 0, and one press then shows vehicle 1 with index -1. A
    // showroom therefore needs at least two vehicles.
    const int stored = c.start == -1 ? last - 1 : c.start;
    PlayerPrefs::SetInt(c.cars ? ProgressKeys::CurrentCar : ProgressKeys::CurrentBike, stored);
    Ref<Car_Select> carScreen;
    Ref<Bike_Select> bikeScreen;
    std::vector<int> prices;
    for (int i = 0; i < c.count; ++i) prices.push_back(100 * i);
    if (c.cars) carScreen = OpenCarShowroom(prices);
    else bikeScreen = OpenBikeShowroom(c.count);
    const auto index = [&] { return c.cars ? carScreen->car_index() : bikeScreen->bike_index(); };
    if (c.start == -1) {
        c.cars ? carScreen->Next_Vehicle() : bikeScreen->Next_Vehicle();
        ASSERT_EQ(index(), -1);
    }

    if (c.next) c.cars ? carScreen->Next_Vehicle() : bikeScreen->Next_Vehicle();
    else c.cars ? carScreen->Pre_Vehicle() : bikeScreen->Pre_Vehicle();

    // With two vehicles, Next from 0 shows 1 and leaves index -1, while Next from 1 or -1 shows 0.
    // Previous from 0 or -1 shows 1 with index 1, because reaching the last vehicle backwards
    // leaves its real index.
    const int shown = c.next ? (c.start == -1 || c.start == last ? 0 : c.start + 1) : (c.start >= 1 ? c.start - 1 : last);
    const int expectedIndex = c.next && shown == last ? -1 : shown;
    EXPECT_EQ(Shown(), std::vector<int>{shown});
    EXPECT_EQ(index(), expectedIndex);
    if (c.cars) {
        // Car 0 is free and car 1 was marked owned above, so with two cars the panel must stay
        // hidden; the opposite case needs three or more.
        const bool mustBuy = shown != 0 && shown != 1;
        EXPECT_EQ(carScreen->Buy_Panel->activeSelf(), mustBuy);
        EXPECT_EQ(carScreen->Next_btn->activeSelf(), !mustBuy);
        if (mustBuy) {
            EXPECT_EQ(carScreen->vehicle_cost->text, std::to_string(100 * shown));
        }
    }
}

// Starts run from -1 to count - 1 with two presses each, so two vehicles give 3 * 2 = 6 cases.
std::vector<StartCase> EveryStartOf(bool cars, int count) {
    std::vector<StartCase> cases;
    for (int start = -1; start < count; ++start) {
        for (bool next : {true, false}) cases.push_back({cars, count, start, next});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TwoCars, EveryStart, ::testing::ValuesIn(EveryStartOf(true, 2)));
INSTANTIATE_TEST_SUITE_P(AsManyCarsAsTheCatalogue, EveryStart,
                         ::testing::ValuesIn(EveryStartOf(true, ShippedCatalogue().Count(VehicleKind::Car))));
INSTANTIATE_TEST_SUITE_P(TwoBikes, EveryStart, ::testing::ValuesIn(EveryStartOf(false, 2)));

// Index 4 is the last of five cars. Next logs the raised index 5 before it wraps and then logs 0,
// so the first number is not a valid index. The capture starts after the opening, so only lines
// from the press are counted.
TEST_F(Showroom, NextLogsTheIndexBeforeAndAfterTheWrap) {
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 4);
    Ref<Car_Select> screen = OpenCarShowroom({0, 100, 200, 300, 400});
    LogCapture log;
    screen->Next_Vehicle();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "Index Number next5");
    EXPECT_EQ(log.lines[1].text, "Index Number next0");
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

struct PanelCase {
    const char* name;
    int car;
    int ownershipFlag;
    bool buyPanelShown;
};

class PanelRule : public Showroom, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelRule, ShowsTheBuyPanelOnlyForACarThatMustBeBought) {
    const PanelCase& c = GetParam();
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(c.car), c.ownershipFlag);
    // One press must land on the car under test: car 2 is reached by Next from 1, while car 0 has
    // no car before it and is reached by Previous from 1.
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, c.car == 0 ? 1 : c.car - 1);
    Ref<Car_Select> screen = OpenCarShowroom({0, 150, 300, 450});
    c.car == 0 ? screen->Pre_Vehicle() : screen->Next_Vehicle();
    EXPECT_EQ(screen->Buy_Panel->activeSelf(), c.buyPanelShown);
    EXPECT_EQ(screen->Next_btn->activeSelf(), !c.buyPanelShown);
    if (c.buyPanelShown) {
        EXPECT_EQ(screen->vehicle_cost->text, std::to_string(150 * c.car));
    }
}

// The flag value 2 is there because a screen that took any non-zero flag as ownership would fail
// on it.
INSTANTIATE_TEST_SUITE_P(Showrooms, PanelRule,
                         ::testing::Values(PanelCase{"FreeCarNeverBought", 0, 0, false}, PanelCase{"Owned", 2, 1, false},
                                           PanelCase{"NotOwned", 1, 0, true}, PanelCase{"FlagTwoIsNotOwned", 2, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Showroom, OpensOnAnUnownedCurrentCarWithItsBuyPanel) {
    // The claim reset can leave the current car unowned.
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 2);
    Ref<Car_Select> screen = OpenCarShowroom({0, 150, 300});
    EXPECT_TRUE(screen->Buy_Panel->activeSelf());
    EXPECT_FALSE(screen->Next_btn->activeSelf());
    EXPECT_EQ(screen->vehicle_cost->text, "300");
}

struct BuyCase {
    const char* name;
    int balance;
    bool bought;
    int balanceAfter;
};

class Buying : public Showroom, public ::testing::WithParamInterface<BuyCase> {};

// Buy_Vehicle is called while the index is -1 and must act on car 2. The index becomes 2 even when
// the purchase is refused, but a refusal must leave the balance, the ownership flag and the stored
// current car as they were.
TEST_P(Buying, BuysTheLastCarReachedByNextOnlyWhenTheBalanceCoversIt) {
    const BuyCase& c = GetParam();
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, c.balance);
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 1);
    Ref<Car_Select> screen = OpenCarShowroom({0, 100, 500});
    screen->Next_Vehicle();  // the last car: index -1
    ASSERT_EQ(screen->car_index(), -1);
    screen->Buy_Vehicle();
    EXPECT_EQ(screen->car_index(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), c.balanceAfter);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(2)), c.bought ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), c.bought ? 2 : 1);
    EXPECT_EQ(screen->Buy_Panel->activeSelf(), !c.bought);
    runner_.Step();
    EXPECT_EQ(screen->Total_Coin->text, std::to_string(c.balanceAfter));
}

// The car costs 500, so 500 coins leave 0, 499 buy nothing and stay 499, and 2000 leave 1500.
INSTANTIATE_TEST_SUITE_P(Showrooms, Buying,
                         ::testing::Values(BuyCase{"Exact", 500, true, 0}, BuyCase{"OneShort", 499, false, 499},
                                           BuyCase{"Ample", 2000, true, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Showroom, SelectingTheLastCarFromMinusOneLoadsTheLevelStartedLast) {
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(2), 1);
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 1);
    PlayerPrefs::SetInt(ProgressKeys::CurrentLevel, 7);
    Ref<Car_Select> screen = OpenCarShowroom({0, 100, 500});
    screen->Next_Vehicle();
    screen->Select_Car();
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 2);
    EXPECT_TRUE(loadingScreen_->activeSelf());
    // The Ref turns empty once the showroom is gone, which is the sign that the next scene can be
    // checked.
    ASSERT_TRUE(runner_.RunUntil([&] { return !screen; }, 2.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), 7);
}

TEST_F(Showroom, ChoosingTheFreeCarMarksItOwnedAndStartsLevelOneOnAFreshInstall) {
    Ref<Car_Select> screen = OpenCarShowroom({0, 100});
    screen->Select_Car();
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(0)), 1);
    ASSERT_TRUE(runner_.RunUntil([&] { return !screen; }, 2.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), 1);
}

TEST_F(Showroom, AnUnownedCarCannotBeChosen) {
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 1);
    Ref<Car_Select> screen = OpenCarShowroom({0, 100, 500});
    screen->Select_Car();
    EXPECT_FALSE(loadingScreen_->activeSelf());
    EXPECT_FALSE(screen->isLoading());
    runner_.Step(5);
    EXPECT_TRUE(screen);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(1)), 0);
}

TEST_F(Showroom, FreeCoinsAsksForAnAdAndGrantsNothingItself) {
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 40);
    Ref<Car_Select> screen = OpenCarShowroom({0, 100});
    screen->Free_coins();
    EXPECT_EQ(GoogleAdMobController::adcounter, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 40);
}

// Next on two bikes leaves index -1, so a stored 1 proves that choosing resolves it. Level 9 is
// stored to be ignored: a bike starts level 1, whereas a car starts the stored level.
TEST_F(Showroom, SelectingABikeStoresItAndLoadsTheFirstLevel) {
    PlayerPrefs::SetInt(ProgressKeys::CurrentLevel, 9);
    Ref<Bike_Select> screen = OpenBikeShowroom(2);
    screen->Next_Vehicle();
    screen->Select_Bike();
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentBike), 1);
    ASSERT_TRUE(runner_.RunUntil([&] { return !screen; }, 2.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), 1);
}

/// The orbit on a `Rotate_Camera` with a main camera, one frame at a time.
class Orbit : public Showroom {
protected:
    // The stage sits at the origin, so the rig's position is also its offset from the point it
    // circles. The vehicle root is set before the first frame, which may already use it.
    void SetUp() override {
        Showroom::SetUp();
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(0));
        Ref<GameObject> stage = GameObject::Create("Stage");
        stage->transform()->SetPosition({0, 0, 0});
        rig_ = GameObject::Create("Camera Rig");
        rig_->tag = "MainCamera";
        rig_->transform()->SetPosition({0, 2, -6});
        camera_ = rig_->AddComponent<Camera>();
        camera_->fieldOfView = 56.0f;
        orbit_ = rig_->AddComponent<Rotate_Camera>();
        orbit_->vehicleRoot = stage;
        runner_.Step();
    }
    Ref<GameObject> rig_;
    Ref<Camera> camera_;
    Ref<Rotate_Camera> orbit_;
};

// Each frame moves x by 3 * dt of the distance to its target and the view by dt of the distance to
// its own. For a frame of 0.02 s the blend is 0.06: idle takes x from 1 to 1 + (0.1 - 1) * 0.06 =
// 0.946 and the view from 56 to 56.08, and the drag takes them to 1.54 and 55.88.
TEST_F(Orbit, StepsTowardTheDragOrTheIdleTurn) {
    const float dt = runner_.frameSeconds();
    const float blend = 3.0f * dt;

    // No finger: toward the idle turn, and the view widens.
    orbit_->x = 1.0f;
    camera_->fieldOfView = 56.0f;
    runner_.Step();
    EXPECT_NEAR(orbit_->x, 1.0f + (5.0f * 0.02f - 1.0f) * blend, 1e-5f);
    EXPECT_NEAR(camera_->fieldOfView, 56.0f + (60.0f - 56.0f) * dt, 1e-4f);

    // One finger that moved 30 px counts as 2 px, and the view closes in.
    InputScript::BeginTouch(1, {100, 100});
    // Lets the touch's first frame pass, so the next one sees a finger already down that moves. x
    // and the view are reset afterwards, as this frame may change them.
    runner_.Step();
    orbit_->x = 1.0f;
    camera_->fieldOfView = 56.0f;
    InputScript::MoveTouch(1, {130, 100});
    runner_.Step();
    EXPECT_NEAR(orbit_->x, 1.0f + (5.0f * 2.0f - 1.0f) * blend, 1e-5f);
    EXPECT_NEAR(camera_->fieldOfView, 56.0f + (50.0f - 56.0f) * dt, 1e-4f);

    // The same finger held still: nothing changes.
    const float held = orbit_->x;
    const float heldFov = camera_->fieldOfView;
    runner_.Step();
    // The comparison is exact because a held finger must skip the blend; even a tiny step would
    // fail.
    EXPECT_EQ(orbit_->x, held);
    EXPECT_EQ(camera_->fieldOfView, heldFov);

    // Two fingers, one of them moving, behave like none.
    InputScript::BeginTouch(2, {300, 100});
    runner_.Step();
    orbit_->x = 1.0f;
    InputScript::MoveTouch(2, {330, 100});
    runner_.Step();
    EXPECT_NEAR(orbit_->x, 1.0f + (5.0f * 0.02f - 1.0f) * blend, 1e-5f);
}

// Starting x at the idle target of 5 * 0.02 = 0.1 keeps it constant, as blending toward its own
// value changes nothing. A hundred frames then add up to 10°, and a turn about the vertical axis
// through the origin keeps distance and height.
TEST_F(Orbit, TurnsTheRigAroundTheStageByTheStepEachFrame) {
    orbit_->x = 0.1f;
    orbit_->cameraRotateSpeed = 5.0f;  // the idle turn is then exactly 0.1° a frame
    const Vector3 before = rig_->transform()->position();
    runner_.Step(100);
    const Vector3 after = rig_->transform()->position();
    EXPECT_NEAR(after.magnitude(), before.magnitude(), 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    const float turned = (std::atan2(after.x, after.z) - std::atan2(before.x, before.z)) * 57.29578f;
    EXPECT_NEAR(std::fabs(turned), 10.0f, 0.05f);
}

}  // namespace
