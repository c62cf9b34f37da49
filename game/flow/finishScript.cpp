/*
 * Runs the end of a level as a chain of timed steps. The vehicle's contact starts it, and the
 * particles, the victory panel and the coin panel follow, each step scheduling the next by name.
 * The chain stops at the coin panel; the car offer starts separately through Call_Claim_cars.
 * Show_Claim_cars picks a car and keeps its index in Claimed_car, which Claim_car later stores as
 * owned. The ways out, claiming or losing the car, restart and home, each start a loading
 * coroutine.
 */
#include "game/flow/finishScript.h"

#include <nlohmann/json.hpp>

#include "game/catalogue/CatalogueLists.h"
#include "game/catalogue/VehicleCard.h"
#include "game/flow/ClaimSelection.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/loading/SceneManager.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

// The timed steps are passed to Invoke as strings, so renaming one of those methods means changing
// its string here and at the Invoke call.
void finishScript::Bind(TypeBinder<finishScript>& b) {
    b.Field("car_Claim", &finishScript::car_Claim,
            [](const nlohmann::json& data, finishScript& finish, ReadContext& context) {
                CatalogueLists::ReadDisplays(data, finish.car_Claim, context);
            })
        .Field("game_finish_song", &finishScript::game_finish_song)
        .Field("Hide_Ui", &finishScript::Hide_Ui)
        .Field("Finish_panel", &finishScript::Finish_panel)
        .Field("Victory_Img", &finishScript::Victory_Img)
        .Field("Coin_panel", &finishScript::Coin_panel)
        .Field("Coin_position", &finishScript::Coin_position)
        .Field("Car_Claim_panel", &finishScript::Car_Claim_panel)
        .Field("Car_claim_position", &finishScript::Car_claim_position)
        .Field("Car_claim_name", &finishScript::Car_claim_name)
        .Field("Car_Unlocked_panel", &finishScript::Car_Unlocked_panel)
        .Field("Particle_1", &finishScript::Particle_1)
        .Field("Particle_2", &finishScript::Particle_2)
        .Field("Particle_3", &finishScript::Particle_3)
        .Field("Particle_5", &finishScript::Particle_5)
        .Field("Particle_6", &finishScript::Particle_6)
        .Field("After_Finish_camera", &finishScript::After_Finish_camera)
        .Field("After_Finish_camera_2", &finishScript::After_Finish_camera_2)
        .Field("OnFinishReached", &finishScript::OnFinishReached)
        .Method("Show_Particles", &finishScript::Show_Particles)
        .Method("Show_Victory_panel", &finishScript::Show_Victory_panel)
        .Method("Show_Coin_panel", &finishScript::Show_Coin_panel)
        .Method("Show_Claim_cars", &finishScript::Show_Claim_cars)
        .Method("Call_Claim_cars", &finishScript::Call_Claim_cars)
        .Method("Claim_car", &finishScript::Claim_car)
        .Method("Loss_it", &finishScript::Loss_it)
        .Method("Restart", &finishScript::Restart)
        .Method("Home", &finishScript::Home)
        .Method("Call_Interstitial", &finishScript::Call_Interstitial)
        .Method("LoadLevelGame", &finishScript::LoadLevelGame)
        .Method("Restart_LoadLevelGame", &finishScript::Restart_LoadLevelGame)
        .Method("Home_LoadLevelGame", &finishScript::Home_LoadLevelGame)
        .Method("LoadLevelAsync", &finishScript::LoadLevelAsync)
        .Method("Restart_LoadLevelAsync", &finishScript::Restart_LoadLevelAsync)
        .Method("Home_LoadLevelAsync", &finishScript::Home_LoadLevelAsync);
}

// Lets a level leave out panels, cameras or effects: an unset reference is skipped and the rest of
// the step still runs.
void finishScript::SetActive(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void finishScript::Start() {
    const int index = Scenes().GetActiveScene().buildIndex();
    // Only a real level is remembered as the current one; the finish in another scene leaves the
    // stored level as it was.
    if (SceneNumbering::IsLevel(index, SceneNumbering::LevelCount(Scenes().buildList()))) {
        PlayerPrefs::SetInt(ProgressKeys::CurrentLevel, index);
    }
    // One zero for each claimable car; Show_Claim_cars later replaces the whole list with the
    // selection's.
    vehicle_index_number_temp.assign(car_Claim.size(), 0);
}

void finishScript::OnCollisionEnter(const Collision& collision) {
    // The null test must come first, since the tag is read through the same pointer. Contacts with
    // anything but a vehicle leave the finish armed.
    if (!collision.gameObject || !collision.gameObject->CompareTag("Vehicle")) return;
    // The vehicle passes through from now on, and the finish cannot fire twice.
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    reached_ = true;
    GoogleAdMobController::adcounter = 1;
    Invoke("Show_Particles", kParticlesDelay);
    SetActive(Hide_Ui, false);
    SetActive(Particle_5, true);
    if (game_finish_song) game_finish_song->Play();
    // Fired within the contact step, not after the particles' delay, so a listener that stops a
    // clock gets the exact step.
    OnFinishReached.Invoke();
}

void finishScript::Show_Particles() {
    SetActive(After_Finish_camera, true);
    SetActive(Particle_1, true);
    SetActive(Particle_2, true);
    // Delays add up, because each step schedules the next when it runs: the victory panel comes
    // kParticlesDelay plus kVictoryDelay after the contact, and the coin panel kCoinPanelDelay
    // after that.
    Invoke("Show_Victory_panel", kVictoryDelay);
}

void finishScript::Show_Victory_panel() {
    SetActive(Finish_panel, true);
    SetActive(Victory_Img, true);
    Invoke("Show_Coin_panel", kCoinPanelDelay);
}

// Last step of the timed chain: it clears the victory effects and schedules nothing, so the coin
// panel stays until something else moves on.
void finishScript::Show_Coin_panel() {
    SetActive(Particle_1, false);
    SetActive(Particle_2, false);
    SetActive(Coin_position, true);
    SetActive(Particle_3, true);
    SetActive(Victory_Img, false);
    SetActive(Coin_panel, true);
}

void finishScript::Show_Claim_cars() {
    SetActive(After_Finish_camera, false);
    SetActive(After_Finish_camera_2, true);
    SetActive(Particle_3, false);
    SetActive(Particle_6, true);
    SetActive(Car_claim_position, true);
    SetActive(Coin_panel, false);
    SetActive(Car_Claim_panel, true);

    // The selection is made anew on each call and copied into the fields, because the player's
    // answer arrives later, in Claim_car, which needs the index.
    const ClaimSelection selection = SelectClaimedCar(static_cast<int>(car_Claim.size()), Random::Shared());
    j = selection.j;
    a = selection.a;
    Unlocked_car_counter = selection.Unlocked_car_counter;
    vehicle_index_number_temp = selection.vehicle_index_number_temp;
    Claimed_car = selection.Claimed_car;

    // An empty list offers nothing to show; the panel's buttons still lead on.
    if (Claimed_car >= static_cast<int>(car_Claim.size()) || !car_Claim[Claimed_car]) return;
    // Without a stand the car appears at the finish's own position and rotation.
    Transform* stand = Car_claim_position ? Car_claim_position->transform() : transform();
    offeredCar_ = GameObject::Instantiate(car_Claim[Claimed_car].get(), stand->position(), stand->rotation());
    if (Text* label = Car_claim_name.get()) {
        // The name is read from the new copy's card; a car without one gets an empty label, which
        // also clears any earlier text.
        const VehicleCard* card = offeredCar_ ? offeredCar_->GetComponent<VehicleCard>() : nullptr;
        label->text = card ? card->displayName : "";
    }
}

void finishScript::Call_Claim_cars() { Invoke("Show_Claim_cars", kClaimDelay); }

// Relies on Claimed_car as Show_Claim_cars left it, so it must run after the offer. The car is
// both chosen and marked as purchased before the load starts, so the next scene can already find
// it stored.
void finishScript::Claim_car() {
    SetActive(Car_Claim_panel, false);
    SetActive(Car_Unlocked_panel, true);
    SetActive(Particle_5, true);
    GoogleAdMobController::adcounter = 1;
    Progress::ChooseCar(Claimed_car);
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(Claimed_car), 1);
    StartCoroutine(LoadLevelGame(2.0f));
}

// Leads on with the same load as a claim but stores nothing, so the offered car stays unowned.
void finishScript::Loss_it() { StartCoroutine(LoadLevelGame(2.0f)); }

void finishScript::Restart() { StartCoroutine(Restart_LoadLevelGame(0.5f)); }

void finishScript::Home() { StartCoroutine(Home_LoadLevelGame(0.5f)); }

// Sets the counter instead of adding to it, so calling this again after the finish or a claim
// changes nothing while it is still 1.
void finishScript::Call_Interstitial() { GoogleAdMobController::adcounter = 1; }
