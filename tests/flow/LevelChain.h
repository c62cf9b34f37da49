#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "game/keys/SceneNumbering.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/ContentFolder.h"

/// How many levels the chain below holds: on purpose not as many as the game ships, so that a
/// rule that follows the build list cannot pass by a number written into the code.
inline constexpr int kChainLevels = 12;

/// A content folder with a build list of empty scenes: 0 home, then levels 1 to kChainLevels.
class LevelChain : public ::testing::Test {
protected:
    void SetUp() override {
        nlohmann::json build{{"scenes", nlohmann::json::array()}};
        for (int i = 0; i <= kChainLevels; ++i) {
            const std::string file = "scenes/s" + std::to_string(i) + ".json";
            content_.Write(file, R"({"objects": [{"name": "Marker"}]})");
            build["scenes"].push_back({{"name", i == 0 ? "Home" : "Level " + std::to_string(i)}, {"file", file}});
        }
        content_.Write("build.json", build.dump());
        runner_.scenes().SetContentRoot(content_.root());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        GoogleAdMobController::adcounter = 0;
        platform::PlayerPrefs::Use(platform::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { platform::PlayerPrefs::Use(nullptr); }

    /// Starts in `index` with a screen of type T whose loading screen is inactive.
    template <class T>
    platform::Ref<T> StartIn(int index) {
        EXPECT_TRUE(runner_.scenes().LoadSceneImmediately(index));
        // Created after the load, so both objects belong to the loaded scene and disappear with
        // it.
        loadingScreen_ = platform::GameObject::Create("Loading Screen");
        loadingScreen_->SetActive(false);
        auto* screen = platform::GameObject::Create("Screen")->AddComponent<T>();
        screen->loadingScreen = loadingScreen_;
        return screen;
    }

    /// Frames until `condition` holds; returns the game time elapsed since `from`.
    double SecondsUntil(const std::function<bool()>& condition, double from) {
        // Running into the limit fails the test but still returns the elapsed time.
        EXPECT_TRUE(runner_.RunUntil(condition, 10.0f));
        return runner_.engine().clock().time - from;
    }

    ContentFolder content_;
    platform::HeadlessRunner runner_;
    platform::Ref<platform::GameObject> loadingScreen_;
};

