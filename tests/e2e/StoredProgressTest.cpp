#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/flow/Bike_Select.h"
#include "game/flow/Car_Select.h"
#include "game/flow/LockedTile.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/race/VehicleCamera.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

// tests/e2e/stored_progress/prefs.sqlite was written by the game itself, a window and real taps,
// before its screens found levels by name: level 1 finished and car 1 claimed, level 2 finished
// and the offer declined, level 3 started, car 2 bought in the garage, then bike 1 ridden into
// level 1. Whatever the game changes about finding its scenes, that player keeps every coin,
// every open level and every vehicle.
constexpr int kCoins = 3450;
constexpr int kCurrentCar = 2;
constexpr int kCurrentBike = 1;
constexpr int kHighestLevelStarted = 3;

class StoredProgress : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(CURVED_SOURCE_DIR) + "/tests/e2e/stored_progress/prefs.sqlite",
                                   folder_ / "prefs.sqlite");
        auto store = PreferenceStore::Open(folder_ / "prefs.sqlite");
        store_ = store.get();
        PlayerPrefs::Use(std::move(store));
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    bool ReachScene(const std::string& name) {
        const bool reached = runner_.RunUntil([&] { return runner_.scene().name() == name; }, 10.0f);
        runner_.Step(2);
        return reached;
    }
    /// Taps the interface's button of that name (a model part may share the name, the bike's
    /// "Back" does), with a finger on its centre.
    void Tap(const std::string& button) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        const UIRect* area = nullptr;
        for (UIRect* rect : runner_.scene().FindObjectsOfType<UIRect>()) {
            if (rect->gameObject()->name == button) area = rect;
        }
        ASSERT_NE(area, nullptr) << button << " in " << runner_.scene().name();
        InputScript::BeginTouch(kFinger, area->ScreenCenter());
        InputScript::EndTouch(kFinger);
        runner_.Step(3);
    }
    bool Shown(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    std::string Label(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<Text>()->text : "(no " + name + ")";
    }
    GameObject* Lock(int level) {
        for (LockedTile* lock : runner_.scene().FindObjectsOfType<LockedTile>(true)) {
            if (lock->gameObject()->name == "Lock " + std::to_string(level)) return lock->gameObject();
        }
        return nullptr;
    }
    GameObject* PlayerVehicle() {
        for (GameObject* object : GameObject::FindGameObjectsWithTag("Vehicle")) {
            if (object->GetComponent<Rigidbody>()) return object;
        }
        return nullptr;
    }

    static constexpr int kFinger = 1;
    TempFolder folder_;
    HeadlessRunner runner_;
    PreferenceStore* store_ = nullptr;
};

TEST_F(StoredProgress, AStoreFromBeforeLevelsWereNamedOpensWithItsCoinsLevelsAndVehicles) {
    // The stored keys as that run left them.
    ASSERT_EQ(store_->GetInt(ProgressKeys::TotalCoin), kCoins);
    ASSERT_EQ(store_->GetInt(ProgressKeys::CurrentLevelNumber), 1) << "the bike was ridden into level 1 last";

    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::Home));
    runner_.Step(2);
    EXPECT_EQ(Label("Coins"), std::to_string(kCoins)) << "home's balance";

    // The level map: the levels up to the one after the furthest started are open, no more.
    Tap("Play");
    ASSERT_TRUE(ReachScene("Level Map"));
    EXPECT_EQ(Label("Coins"), std::to_string(kCoins));
    const int levels = SceneNumbering::LevelCount(runner_.scenes().buildList());
    ASSERT_GT(levels, kHighestLevelStarted + 1);
    for (int level = 1; level <= levels; ++level) {
        GameObject* lock = Lock(level);
        ASSERT_NE(lock, nullptr) << "level " << level << " has a tile with a lock";
        EXPECT_EQ(lock->activeSelf(), level > kHighestLevelStarted + 1) << "level " << level;
    }
    Tap("Back");
    ASSERT_TRUE(ReachScene("Home"));

    // The bike showroom opens on the bike chosen.
    Tap("Bikes");
    ASSERT_TRUE(ReachScene("Bikes"));
    auto* bikes = runner_.scene().FindObjectOfType<Bike_Select>();
    ASSERT_NE(bikes, nullptr);
    EXPECT_EQ(bikes->bike_index(), kCurrentBike);
    Tap("Back");
    ASSERT_TRUE(ReachScene("Home"));

    // The garage opens on the car bought last; cars 0 to 2 are owned, car 3 is for sale.
    Tap("Garage");
    ASSERT_TRUE(ReachScene("Garage"));
    auto* garage = runner_.scene().FindObjectOfType<Car_Select>();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(Label("Coins"), std::to_string(kCoins));
    EXPECT_EQ(garage->car_index(), kCurrentCar);
    struct Page {
        const char* button;
        int car;
        bool owned;
    };
    for (const Page& page : {Page{"Next", 3, false}, Page{"Previous", 2, true}, Page{"Previous", 1, true},
                             Page{"Previous", 0, true}, Page{"Next", 1, true}, Page{"Next", 2, true}}) {
        Tap(page.button);
        ASSERT_EQ(garage->car_index(), page.car) << "after " << page.button;
        EXPECT_EQ(Shown("Drive"), page.owned) << "car " << page.car;
        EXPECT_EQ(Shown("Buy Panel"), !page.owned) << "car " << page.car;
    }

    // Driving it goes on in the level played last, with that car.
    Tap("Drive");
    ASSERT_TRUE(ReachScene(SceneNumbering::LevelName(1)));
    runner_.Step(2);
    auto* camera = runner_.scene().FindObjectOfType<VehicleCamera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(PlayerVehicle(), nullptr);
    ASSERT_GT(camera->Car_prefab.size(), static_cast<size_t>(kCurrentCar));
    EXPECT_EQ(PlayerVehicle()->name, camera->Car_prefab[kCurrentCar]->name);

    // Nothing the player had was lost on the way.
    EXPECT_EQ(store_->GetInt(ProgressKeys::TotalCoin), kCoins);
    EXPECT_EQ(store_->GetInt(ProgressKeys::CurrentCar), kCurrentCar);
    EXPECT_EQ(store_->GetInt(ProgressKeys::CurrentBike), kCurrentBike);
    EXPECT_EQ(store_->GetInt(ProgressKeys::PurchasedVehicle(1)), 1);
    EXPECT_EQ(store_->GetInt(ProgressKeys::PurchasedVehicle(2)), 1);
    EXPECT_FALSE(store_->HasKey(ProgressKeys::PurchasedVehicle(3)));
    EXPECT_EQ(store_->GetInt(ProgressKeys::HighestLevelStarted), kHighestLevelStarted);
}

}  // namespace
