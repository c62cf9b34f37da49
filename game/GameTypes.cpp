/*
 * Enters the game's component classes in the registry the caller passes in, and hooks the game's
 * drawing into the engine's house ad card. Control runs straight down: the spline toolkit's types
 * first, then the picture drawer, then one `RegisterComponent` call per class. Each class is a
 * template argument, so the includes bring in the definitions those calls are instantiated with.
 * The registry stays the caller's; the drawer is the one thing set outside it.
 */
#include "game/GameTypes.h"

#include "game/ads/AdConsentScreen.h"
#include "game/ads/HouseAdPictures.h"
#include "game/autopilot/Autopilot.h"
#include "game/catalogue/VehicleCard.h"
#include "game/editor/MyTracksPage.h"
#include "game/editor/TrackEditor.h"
#include "game/editor/TrackProof.h"
#include "game/editor/TrackRace.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/flow/Bike_Select.h"
#include "game/flow/Car_Select.h"
#include "game/flow/ChosenVehicleDisplay.h"
#include "game/flow/CoinBalance.h"
#include "game/flow/ContinuingMusic.h"
#include "game/flow/FreeCoinsReward.h"
#include "game/flow/Game_over_script.h"
#include "game/flow/LevelMapPages.h"
#include "game/flow/LevelMapTiles.h"
#include "game/flow/LevelMarker.h"
#include "game/flow/LevelTile.h"
#include "game/flow/LockedTile.h"
#include "game/flow/Load_Levels.h"
#include "game/flow/PauseMenu.h"
#include "game/flow/PressOnce.h"
#include "game/flow/Rotate_Camera.h"
#include "game/flow/SceneLoading.h"
#include "game/flow/ScreenLoader.h"
#include "game/flow/SettingsScreen.h"
#include "game/flow/ShowroomCard.h"
#include "game/flow/TwoStageLoader.h"
#include "game/flow/VolumeSettings.h"
#include "game/flow/WinCrackerScript.h"
#include "game/flow/finishScript.h"
#include "game/flow/RaceClock.h"
#include "game/replay/GhostCar.h"
#include "game/replay/RunRecorder.h"
#include "game/flow/level_selection.h"
#include "game/hazards/Hazard.h"
#include "game/hazards/HazardMotion.h"
#include "game/hazards/RollingHazard.h"
#include "game/hazards/SlidingHazard.h"
#include "game/hazards/SwingingHazard.h"
#include "game/models/LightGlow.h"
#include "game/models/VehicleModel.h"
#include "game/race/AirControl.h"
#include "game/race/BikeBalance.h"
#include "game/race/TractionControl.h"
#include "game/race/AntiRollBar.h"
#include "game/race/AutoUpright.h"
#include "game/race/CarExample.h"
#include "game/race/CarSwitch.h"
#include "game/race/CollectableItem.h"
#include "game/race/CollectingAnimation.h"
#include "game/race/CollectingEffectController.h"
#include "game/race/CurveController.h"
#include "game/race/ItemDisplayer.h"
#include "game/race/GamepadDriving.h"
#include "game/race/KeyboardDriving.h"
#include "game/race/Move_Car.h"
#include "game/race/Skidmarks.h"
#include "game/race/SteeringChoice.h"
#include "game/race/SteeringWheel.h"
#include "game/race/SteeringWheelRotateBack.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "game/race/VehicleDamage.h"
#include "game/race/WheelSkidmarks.h"
#include "game/race/WheelSteering.h"
#include "game/race/cullFixer.h"
#include "game/track/KillVolume.h"
#include "game/track/LevelCheck.h"
#include "game/world/BlobShadow.h"
#include "game/world/CoinModel.h"
#include "game/world/CoinSpin.h"
#include "game/world/RoadsideScenery.h"
#include "game/world/WorldTheme.h"
#include "platform/scene/TypeBinder.h"
#include "splines/SplineTypes.h"

// The list is written by hand and nothing here checks it: a class left out still compiles and
// links, and is simply not entered by this function. A new component therefore needs two edits,
// its header among the includes and its own line below. The using-declaration is local to the
// function, so the short name `RegisterComponent` does not spread to the rest of the source file.
void RegisterGameTypes(platform::TypeRegistry& registry) {
    using platform::RegisterComponent;
    // Vehicle models loft their bodies with the spline toolkit's former, so its types come along.
    RegisterSplineTypes(registry);
    // The house ads' card is the engine's; the cars and roads in its picture are the game's.
    platform::HouseAdCard::SetPictureDrawer(&DrawHouseAdPicture);
    // A call gets the class and the registry and no name string, so renaming a class changes its
    // line here and nothing else in this list.
    RegisterComponent<VehicleModel>(registry);
    RegisterComponent<LightGlow>(registry);

    // Twelve distinct classes follow the marker, `level_1` to `level_12`, and each needs its own
    // line: a template argument is fixed when the code is compiled, so a loop counting from 1 to
    // 12 could not enter them. A `level_13` would need a header that declares it and a thirteenth
    // line.
    RegisterComponent<LevelMarker>(registry);
    RegisterComponent<level_1>(registry);
    RegisterComponent<level_2>(registry);
    RegisterComponent<level_3>(registry);
    RegisterComponent<level_4>(registry);
    RegisterComponent<level_5>(registry);
    RegisterComponent<level_6>(registry);
    RegisterComponent<level_7>(registry);
    RegisterComponent<level_8>(registry);
    RegisterComponent<level_9>(registry);
    RegisterComponent<level_10>(registry);
    RegisterComponent<level_11>(registry);
    RegisterComponent<level_12>(registry);
    RegisterComponent<Load_Levels>(registry);
    // Each call names a single class, so the moving kinds of hazard are listed beside `Hazard` and
    // `HazardMotion` rather than left to be covered by them.
    RegisterComponent<HazardMotion>(registry);
    RegisterComponent<Hazard>(registry);
    RegisterComponent<SlidingHazard>(registry);
    RegisterComponent<RollingHazard>(registry);
    RegisterComponent<SwingingHazard>(registry);
    RegisterComponent<PauseMenu>(registry);
    RegisterComponent<SceneLoading>(registry);
    RegisterComponent<TwoStageLoader>(registry);
    RegisterComponent<level_selection>(registry);
    RegisterComponent<Car_Select>(registry);
    RegisterComponent<ChosenVehicleDisplay>(registry);
    RegisterComponent<Bike_Select>(registry);
    RegisterComponent<Rotate_Camera>(registry);
    RegisterComponent<ScreenLoader>(registry);
    // The blocks do not follow the source folders strictly. This class comes from game/catalogue,
    // and `RunRecorder` and `GhostCar` below come from game/replay, though they stand among the
    // classes of game/flow; search by class name before adding a line, so that none is entered
    // twice.
    RegisterComponent<VehicleCard>(registry);
    RegisterComponent<ShowroomCard>(registry);
    RegisterComponent<FreeCoinsReward>(registry);
    RegisterComponent<CoinBalance>(registry);
    RegisterComponent<SettingsScreen>(registry);
    RegisterComponent<VolumeSettings>(registry);
    RegisterComponent<ContinuingMusic>(registry);
    RegisterComponent<finishScript>(registry);
    RegisterComponent<RaceClock>(registry);
    RegisterComponent<RunRecorder>(registry);
    RegisterComponent<GhostCar>(registry);
    RegisterComponent<Game_over_script>(registry);
    RegisterComponent<WinCrackerScript>(registry);
    RegisterComponent<PressOnce>(registry);

    // The classes of game/race, from here to `cullFixer`. Keyboard and gamepad driving are
    // separate components with separate lines, as are the steering wheel and its turning back.
    RegisterComponent<AirControl>(registry);
    RegisterComponent<BikeBalance>(registry);
    RegisterComponent<TractionControl>(registry);
    RegisterComponent<AntiRollBar>(registry);
    RegisterComponent<AutoUpright>(registry);
    RegisterComponent<CarExample>(registry);
    RegisterComponent<CarSwitch>(registry);
    RegisterComponent<CurveController>(registry);
    RegisterComponent<KeyboardDriving>(registry);
    RegisterComponent<GamepadDriving>(registry);
    RegisterComponent<CollectableItem>(registry);
    RegisterComponent<CollectingAnimation>(registry);
    RegisterComponent<CollectingEffectController>(registry);
    RegisterComponent<ItemDisplayer>(registry);
    RegisterComponent<Move_Car>(registry);
    RegisterComponent<Skidmarks>(registry);
    RegisterComponent<SteeringChoice>(registry);
    RegisterComponent<SteeringWheel>(registry);
    RegisterComponent<SteeringWheelRotateBack>(registry);
    RegisterComponent<VehicleCamera>(registry);
    RegisterComponent<VehicleControl>(registry);
    RegisterComponent<VehicleDamage>(registry);
    RegisterComponent<WheelSkidmarks>(registry);
    RegisterComponent<WheelSteering>(registry);
    RegisterComponent<cullFixer>(registry);

    // Track checks, the autopilot and the track editor's pages share this block, so one function
    // serves both the racing and the editing side of the game.
    RegisterComponent<LevelCheck>(registry);
    RegisterComponent<KillVolume>(registry);
    RegisterComponent<Autopilot>(registry);
    RegisterComponent<MyTracksPage>(registry);
    RegisterComponent<TrackEditor>(registry);
    RegisterComponent<TrackProof>(registry);
    RegisterComponent<TrackRace>(registry);

    // These two classes each define a static `Bind` that lists their fields and methods by name.
    // Those names are kept in the class's own source, so adding a field or a method there needs no
    // change here; only a new class does.
    RegisterComponent<AdConsentScreen>(registry);
    RegisterComponent<GoogleAdMobController>(registry);
    RegisterComponent<BlobShadow>(registry);
    RegisterComponent<LevelMapPages>(registry);
    RegisterComponent<LevelMapTiles>(registry);
    RegisterComponent<LevelTile>(registry);
    RegisterComponent<LockedTile>(registry);
    RegisterComponent<CoinModel>(registry);
    RegisterComponent<CoinSpin>(registry);
    RegisterComponent<RoadsideScenery>(registry);
    RegisterComponent<WorldTheme>(registry);
}
