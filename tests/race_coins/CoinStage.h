/*
 * Builds, afresh for each test, a small scene in which collected coins can fly from a pop point to
 * a counter. SetUp wires the objects by hand: the effect controller points at the counter's
 * displayer, the pop point and the icon template, and the displayer points at its label. Coin
 * totals go through the process-wide PlayerPrefs, which SetUp points at a new in-memory store and
 * TearDown detaches, so one test's coins do not reach the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/race/CollectingAnimation.h"
#include "game/race/CollectingEffectController.h"
#include "game/race/ItemDisplayer.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// A screen with a coin counter at the top right, a pop point and the coin effect, at one frame
/// per 0.02 s physics step. The icon template lives outside the scene, as loaded templates do.
class CoinStage : public ::testing::Test {
protected:
    static constexpr platform::Vector3 kCounterAt{1200, 680, 0};
    static constexpr platform::Vector3 kPopAt{640, 360, 0};

    void SetUp() override {
        platform::PlayerPrefs::Use(platform::PreferenceStore::OpenInMemory());
        runner_.SetFrameSeconds(0.02f);
        canvas_ = platform::GameObject::Create("Canvas");
        platform::GameObject* counter = platform::GameObject::Create("Coin Counter");
        counter->transform()->SetParent(canvas_->transform());
        counter->transform()->SetPosition(kCounterAt);
        label_ = counter->AddComponent<platform::Text>();
        displayer_ = counter->AddComponent<ItemDisplayer>();
        displayer_->_itemDisplay = label_;
        pop_ = platform::GameObject::Create("Pop Point");
        pop_->transform()->SetParent(canvas_->transform());
        pop_->transform()->SetPosition(kPopAt);

        platform::GameObject* icon = platform::GameObject::Create("Coin Icon", &templates_);
        auto* image = icon->AddComponent<platform::Image>();
        image->sprite = "circle";
        image->SetEnabled(false);
        icon->AddComponent<CollectingAnimation>()->_image = image;

        controller_ = MakeController("Coin Effect");
        controller_->_itemPrefab = icon;
    }
    void TearDown() override { platform::PlayerPrefs::Use(nullptr); }

    // Controllers made here share one displayer and one pop point, so both must exist before the
    // call. The item prefab stays unset: SetUp assigns it for the first controller, and a test
    // that wants icons from another has to do the same.
    CollectingEffectController* MakeController(const std::string& name) {
        auto* controller = platform::GameObject::Create(name)->AddComponent<CollectingEffectController>();
        controller->_itemDisplayer = displayer_->gameObject();
        controller->_popPosition = pop_;
        controller->_emissionRate = 0.1f;
        return controller;
    }

    int Coins() { return platform::PlayerPrefs::GetInt("Total_Coin"); }
    int Running() {
        int running = 0;
        // An empty slot adds 0 and a slot whose animation is running adds 1.
        for (const auto& item : controller_->itemList()) running += item && item->_animationRunning;
        return running;
    }
    platform::Transform* Icon(size_t i) { return controller_->itemList().at(i)->transform(); }

    // Declared before the runner and so destroyed after it, since members are destroyed in reverse
    // order.
    platform::Scene templates_{"templates"};
    platform::HeadlessRunner runner_;
    platform::Ref<platform::GameObject> canvas_;
    platform::Ref<platform::GameObject> pop_;
    platform::Ref<platform::Text> label_;
    platform::Ref<ItemDisplayer> displayer_;
    platform::Ref<CollectingEffectController> controller_;
};
