/*
 * Gives the flow tests a ready-made finish whose parts can be looked up by name. BuildFinish has
 * to come first: it loads the level and fills both the script reference and the object map that
 * the other helpers read. Tests then step a frame, use Drop to cause a contact through the
 * physics, and read the outcome with Active and FinishArmed.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/flow/finishScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/flow/LevelChain.h"

/// A level with a finish line and its panels, effects and cameras as plain objects, and a way to
/// drop a tagged box onto the finish (or anything else) through the real physics.
class FinishStage : public LevelChain {
protected:
    void SetUp() override {
        LevelChain::SetUp();
        // The tests' time tolerances rest on this frame length: 0.03 s allows for one late frame,
        // 0.07 s for three.
        runner_.SetFrameSeconds(0.02f);
    }

    /// Builds the finish in level `level` with `carCount` claimable cars.
    platform::Ref<finishScript> BuildFinish(int level, int carCount) {
        // The level is loaded before any object is made, so that the stage is built in the level
        // under test.
        finish_ = StartIn<finishScript>(level);
        platform::GameObject* line = finish_->gameObject();
        line->name = "Finish Line";
        line->transform()->SetPosition({0, 0.5f, 0});
        // Centred at height 0.5, the block reaches from 0 to 1. A dropped box starts at 1.6 with
        // its underside at 1.1, so it falls 0.1 before touching.
        line->AddComponent<platform::BoxCollider>()->size = {6, 1, 1};
        // The driving UI is the one panel that starts active; the rest start hidden, so each
        // switch made by the script shows up as a change.
        finish_->Hide_Ui = Object("Driving UI", true);
        finish_->Finish_panel = Object("Finish Panel", false);
        finish_->Victory_Img = Object("Victory Image", false);
        finish_->Coin_panel = Object("Coin Panel", false);
        finish_->Coin_position = Object("Coin Display", false);
        finish_->Car_Claim_panel = Object("Claim Panel", false);
        finish_->Car_claim_position = Object("Claim Stand", false);
        finish_->Car_claim_position->transform()->SetPosition({20, 0, 5});
        finish_->Car_Unlocked_panel = Object("Unlocked Panel", false);
        finish_->Particle_1 = Object("Particle 1", false);
        finish_->Particle_2 = Object("Particle 2", false);
        finish_->Particle_3 = Object("Particle 3", false);
        finish_->Particle_5 = Object("Particle 5", false);
        finish_->Particle_6 = Object("Particle 6", false);
        finish_->After_Finish_camera = Object("Finish Camera", false);
        finish_->After_Finish_camera_2 = Object("Claim Camera", false);
        for (int i = 0; i < carCount; ++i) {
            platform::GameObject* car = Object("Display Car " + std::to_string(i), true);
            // Cars wait at x = -50, -55, -60 and so on, well clear of the places where boxes are
            // dropped.
            car->transform()->SetPosition({-50.0f - 5.0f * i, 0, 0});
            finish_->car_Claim.push_back(car);
        }
        return finish_;
    }

    // Records the object under its name for Active. A repeated name replaces the earlier entry, so
    // names must be unique within a test.
    platform::GameObject* Object(const std::string& name, bool active) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->SetActive(active);
        objects_[name] = object;
        return object;
    }

    // An object that no longer exists counts as inactive, but a name that was never registered
    // makes at() throw.
    bool Active(const std::string& name) { return objects_.at(name) && objects_.at(name)->activeSelf(); }

    /// A one-metre box with `tag` dropped from just above `where`.
    platform::GameObject* Drop(const std::string& tag, platform::Vector3 where = {0, 1.6f, 0}) {
        platform::GameObject* box = platform::GameObject::Create("Dropped " + tag);
        box->tag = tag;
        box->transform()->SetPosition(where);
        box->AddComponent<platform::BoxCollider>()->size = {1, 1, 1};
        box->AddComponent<platform::Rigidbody>()->mass = 1.0f;
        return box;
    }

    // Needs a living finish: once the scene has been replaced, finish_ is empty and must not be
    // followed.
    bool FinishArmed() { return finish_->GetComponent<platform::BoxCollider>()->enabled(); }

    platform::Ref<finishScript> finish_;
    std::map<std::string, platform::Ref<platform::GameObject>> objects_;
};
