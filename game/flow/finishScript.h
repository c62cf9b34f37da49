#pragma once

#include <vector>

#include "game/flow/TwoStageLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/Text.h"

/// The finish line: records the level as the one played last, runs the celebration when the
/// player's vehicle touches it (panels, effects and cameras on a timeline), then offers a car the
/// player does not own yet to claim or decline before the next level loads.
class finishScript : public TwoStageLoader {
    CURVED_COMPONENT(finishScript, TwoStageLoader)
    static void Bind(platform::TypeBinder<finishScript>& b);

    /// Seconds from the finish contact to the celebration camera, then to the victory panel,
    /// then to the coin panel; and from the claim button to the offer.
    static constexpr float kParticlesDelay = 1.5f;
    static constexpr float kVictoryDelay = 2.0f;
    static constexpr float kCoinPanelDelay = 1.0f;
    static constexpr float kClaimDelay = 2.7f;

    /// Car display templates, one per car in vehicle index order.
    std::vector<platform::Ref<platform::GameObject>> car_Claim;
    platform::Ref<platform::AudioSource> game_finish_song;
    platform::Ref<platform::GameObject> Hide_Ui;
    platform::Ref<platform::GameObject> Finish_panel;
    platform::Ref<platform::GameObject> Victory_Img;
    platform::Ref<platform::GameObject> Coin_panel;
    platform::Ref<platform::GameObject> Coin_position;
    platform::Ref<platform::GameObject> Car_Claim_panel;
    platform::Ref<platform::GameObject> Car_claim_position;
    /// Shows the offered car's name (its `VehicleCard`) on the claim panel.
    platform::Ref<platform::Text> Car_claim_name;
    platform::Ref<platform::GameObject> Car_Unlocked_panel;
    platform::Ref<platform::GameObject> Particle_1;
    platform::Ref<platform::GameObject> Particle_2;
    platform::Ref<platform::GameObject> Particle_3;
    platform::Ref<platform::GameObject> Particle_5;
    platform::Ref<platform::GameObject> Particle_6;
    platform::Ref<platform::GameObject> After_Finish_camera;
    platform::Ref<platform::GameObject> After_Finish_camera_2;
    /// Raised at the finish contact: the level kit brings the player's vehicle to a stop with it.
    platform::EventHook OnFinishReached;

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // Timeline steps, called by name after their delays.
    void Show_Particles();
    void Show_Victory_panel();
    void Show_Coin_panel();
    void Show_Claim_cars();

    // Buttons of the finish panels.
    void Call_Claim_cars();
    void Claim_car();
    void Loss_it();
    void Restart();
    void Home();
    void Call_Interstitial();

    platform::Routine LoadLevelGame(float waitTime) { return FirstStage(waitTime, LoadTarget::Next); }
    platform::Routine Restart_LoadLevelGame(float waitTime) { return FirstStage(waitTime, LoadTarget::Restart); }
    platform::Routine Home_LoadLevelGame(float waitTime) { return FirstStage(waitTime, LoadTarget::Home); }
    platform::Routine LoadLevelAsync() { return SecondStage(LoadTarget::Next); }
    platform::Routine Restart_LoadLevelAsync() { return SecondStage(LoadTarget::Restart); }
    platform::Routine Home_LoadLevelAsync() { return SecondStage(LoadTarget::Home); }

    /// The player's vehicle has touched the finish: the run is won, and nothing may end it now.
    bool reached() const { return reached_; }
    int claimedCar() const { return Claimed_car; }
    const std::vector<int>& claimScratch() const { return vehicle_index_number_temp; }
    /// The car copy standing on the display stand, once the offer is shown.
    platform::GameObject* offeredCar() const { return offeredCar_.get(); }

private:
    static void SetActive(const platform::Ref<platform::GameObject>& object, bool value);

    std::vector<int> vehicle_index_number_temp;
    int Claimed_car = 0;
    int j = 0;
    int a = 0;
    int Unlocked_car_counter = 0;
    platform::Ref<platform::GameObject> offeredCar_;
    bool reached_ = false;
};
