#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/GoogleAdMobController.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "tests/support/TestTypes.h"

/// Counts the ad events a scene binds to it.
class AdEventProbe : public platform::Behaviour {
    CURVED_COMPONENT(AdEventProbe, platform::Behaviour)
    static void Bind(platform::TypeBinder<AdEventProbe>& b);

    void Opened() { ++opened; }
    void Closed() { ++closed; }
    int opened = 0;
    int closed = 0;
};

/// A scene with the ads controller (its hooks bound to an AdEventProbe) on the scripted backend.
class AdsControllerTest : public ::testing::Test {
protected:
    using Outcome = platform::ScriptedAdsBackend::Outcome;

    void SetUp() override {
        RegisterTestTypes<AdEventProbe>();
        backend_ = std::make_shared<platform::ScriptedAdsBackend>();
        platform::UseAdsBackend(backend_);
        GoogleAdMobController::adcounter = 0;
    }
    void TearDown() override {
        platform::UseAdsBackend(nullptr);
        GoogleAdMobController::adcounter = 0;
    }

    /// A new scripted backend for the next case of a table, whose loads go `otherwise`.
    void UseFreshBackend(Outcome otherwise) {
        backend_ = std::make_shared<platform::ScriptedAdsBackend>();
        backend_->otherwise = otherwise;
        platform::UseAdsBackend(backend_);
    }

    /// Loads the scene; the controller starts in the first frame, which this runs.
    GoogleAdMobController& StartController(float minimumSecondsBetweenAds = 0.0f) {
        const nlohmann::json scene = {
            {"name", "Ads"},
            {"objects",
             {{{"id", "probe"}, {"name", "Probe"}, {"components", {{{"type", "AdEventProbe"}}}}},
              {{"id", "ads"},
               {"name", "Ads"},
               {"components",
                {{{"type", "GoogleAdMobController"},
                  {"fields",
                   {{"OnAdOpeningEvent", {{{"target", "probe"}, {"method", "Opened"}}}},
                    {"OnAdClosedEvent", {{{"target", "probe"}, {"method", "Closed"}}}},
                    {"minimumSecondsBetweenAds", minimumSecondsBetweenAds}}}}}}}}}};
        EXPECT_TRUE(runner_.scenes().RunSceneData(scene, "ads"));
        runner_.Step();
        probe_ = runner_.scene().FindObjectOfType<AdEventProbe>();
        GoogleAdMobController* controller = runner_.scene().FindObjectOfType<GoogleAdMobController>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

    /// Starts with one ad, asks for it to show, and leaves the load that follows waiting.
    std::shared_ptr<platform::ScriptedInterstitialAd> ShowAnAdWithTheNextLoadHeld() {
        backend_->Script(Outcome::Succeed);
        backend_->otherwise = Outcome::Hold;
        StartController();
        std::shared_ptr<platform::ScriptedInterstitialAd> shown = backend_->latestAd();
        GoogleAdMobController::adcounter = 1;
        runner_.Step();
        EXPECT_EQ(shown->showCalls, 1);
        return shown;
    }

    /// The log's texts, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const platform::LogLine& line : log_.lines) texts.push_back(line.text);
        return texts;
    }
    /// Position of the n-th (from 0) line equal to `text`, or -1.
    int IndexOf(const std::string& text, int nth = 0) const {
        const std::vector<std::string> texts = Lines();
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text && nth-- == 0) return static_cast<int>(i);
        }
        return -1;
    }
    int CountOf(const std::string& text) const {
        int count = 0;
        for (const std::string& line : Lines()) count += line == text ? 1 : 0;
        return count;
    }
    int TotalShows() const {
        int shows = 0;
        for (const auto& ad : backend_->ads) shows += ad->showCalls;
        return shows;
    }

    platform::LogCapture log_;
    std::shared_ptr<platform::ScriptedAdsBackend> backend_;
    platform::HeadlessRunner runner_;
    AdEventProbe* probe_ = nullptr;
};
