/*
 * Start decides once whether a ghost drives: it loads the level's stored bytes, decodes them,
 * checks them against the level and its best time, and spawns a see-through copy of the matching
 * display model. Filling run_ is its last act, and LateUpdate takes that as the signal to move the
 * copy to the pose for the race clock's time. Any earlier return leaves run_ empty and LateUpdate
 * idle.
 */
#include "game/replay/GhostCar.h"

#include "game/catalogue/CatalogueLists.h"
#include "game/keys/LevelRecords.h"
#include "game/keys/SettingsKeys.h"
#include "game/replay/GhostStore.h"
#include "game/replay/RunSession.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void GhostCar::Bind(TypeBinder<GhostCar>& b) {
    b.Field("Car_models", &GhostCar::Car_models,
            [](const nlohmann::json& data, GhostCar& ghost, ReadContext& context) {
                CatalogueLists::ReadDisplays(data, ghost.Car_models, context);
            })
        .Field("Bike_models", &GhostCar::Bike_models,
               [](const nlohmann::json& data, GhostCar& ghost, ReadContext& context) {
                   CatalogueLists::ReadDisplays(data, ghost.Bike_models, context);
               })
        .Field("opacity", &GhostCar::opacity, 0, 1);
}

void GhostCar::Start() {
    clock_ = gameObject()->scene()->FindObjectOfType<RaceClock>();
    if (!clock_ || clock_->levelNumber() <= 0 || RunSession::replay() || !Settings::GhostsShown()) return;
    const int level = clock_->levelNumber();
    const std::optional<std::string> bytes = GhostStore::Load(level);
    if (!bytes) return;
    std::string error;
    std::optional<RunRecord> run = RunRecord::Decode(*bytes, error);
    if (!run) {
        Log("Ghost of level " + std::to_string(level) + " left out: " + error);
        return;
    }
    // Only the best run's ghost: after a reset, or a best from another store, it is not the one.
    const int ms = static_cast<int>(static_cast<uint64_t>(run->finishSteps) * run->stepMicroseconds / 1000u);
    // The time is cut down to whole milliseconds: 3001 steps of 20000 microseconds give 60020. The
    // product is formed in 64 bits because Decode accepts up to 180000 steps of 1000000
    // microseconds, which overflows 32.
    if (run->levelNumber != level || run->finishSteps == 0 || ms != LevelRecords::BestMilliseconds(level)) return;
    const auto& models = run->vehicleKind == 1 ? Bike_models : Car_models;
    if (run->vehicleIndex < 0 || static_cast<size_t>(run->vehicleIndex) >= models.size() ||
        !models[static_cast<size_t>(run->vehicleIndex)] || run->poses.empty()) {
        Log("Ghost of level " + std::to_string(level) + " left out: no model for its vehicle");
        return;
    }
    // The dereference relies on the poses.empty() check above, the one case in which PoseAt
    // returns nothing.
    const PoseSample start = *run->PoseAt(0.0);
    ghost_ = GameObject::Instantiate(models[static_cast<size_t>(run->vehicleIndex)].get(), start.position, start.rotation);
    ghost_->name = "Ghost";
    for (Renderer* renderer : ghost_->GetComponentsInChildren<Renderer>(true)) {
        // Taken by reference, so the assignment at the end of the loop puts the copy into the
        // renderer's own slot. Fading the shared material in place would fade whatever else uses
        // it.
        for (MaterialPtr& shared : renderer->sharedMaterials) {
            if (!shared) continue;
            auto own = std::make_shared<Material>(*shared);
            own->mode = Material::Mode::VertexColorTransparent;
            own->color.a *= opacity;
            own->emission = Color::black();
            shared = own;
        }
    }
    run_ = std::move(run);
}

void GhostCar::LateUpdate() {
    if (!run_ || !ghost_) return;
    const double seconds = static_cast<double>(clock_->steps()) * Time::fixedDeltaTime();
    const std::optional<PoseSample> pose = run_->PoseAt(seconds);
    ghost_->transform()->SetPositionAndRotation(pose->position, pose->rotation);
}
