/*
 * Ties gameplay component types to the text names they are registered under, in a single pass over
 * the registry that the caller hands in. The props add theirs through a function of their own, and
 * the rest follow in groups: paths, effects, level and camera, truck, interface and input. Nothing
 * is kept here; the registry receives it all.
 */
#include "gameplay/Components.h"

#include "gameplay/camera/AngarCamera.h"
#include "gameplay/camera/Paralax.h"
#include "gameplay/effects/PoolManager.h"
#include "gameplay/effects/ProgressVisualizing.h"
#include "gameplay/hud/Interface.h"
#include "gameplay/hud/PanelPause.h"
#include "gameplay/hud/StarMeter.h"
#include "gameplay/input/ButtonCarController.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/level/Markers.h"
#include "gameplay/paths/PathPlayer.h"
#include "gameplay/paths/SaveTrack.h"
#include "gameplay/paths/VehiclePathRecorder.h"
#include "gameplay/props/Components.h"
#include "gameplay/truck/RigParts.h"
#include "gameplay/truck/Vehicle2D.h"

namespace gameplay {

// A new component needs its header included above and a line in its group. The compiler does not
// compare the text with the type, so a misspelt name still builds.
void RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterProps(registry);

    // The namespace is left out of the name: PathRecord::VehiclePathRecorder goes in as plain
    // "VehiclePathRecorder". Types that share a short name across namespaces would therefore ask
    // for the same text, so keep short names distinct.
    registry.Add<PathRecord::VehiclePathRecorder>("VehiclePathRecorder");
    registry.Add<PathRecord::PathPlayer>("PathPlayer");
    registry.Add<SaveTrack>("SaveTrack");

    registry.Add<PoolManager>("PoolManager");
    registry.Add<MinigameProgressModule::RewardedEffect>("RewardedEffect");
    registry.Add<MinigameProgressModule::RewardedEffects>("RewardedEffects");
    registry.Add<MinigameProgressModule::ProgressItem>("ProgressItem");
    registry.Add<MinigameProgressModule::ProgressVisualizing>("ProgressVisualizing");

    registry.Add<PlaygroundController>("PlaygroundController");
    // The text repeats the type's name letter for letter, here down to the trailing underscore.
    // Renaming a class does not change its text, and whatever looks the component up by name
    // depends on the text alone.
    registry.Add<ManagerTracks_>("ManagerTracks_");
    registry.Add<HeadGrobbin>("HeadGrobbin");
    registry.Add<NextLevel>("NextLevel");
    registry.Add<WorkShopCamera>("WorkShopCamera");
    registry.Add<ParalaxBackground>("ParalaxBackground");
    registry.Add<ParalaxPlan>("ParalaxPlan");
    registry.Add<ParalaxGroup>("ParalaxGroup");

    registry.Add<Vehicle2D>("Vehicle2D");
    registry.Add<V2DInputController>("V2DInputController");
    registry.Add<TruckBalance>("TruckBalance");
    registry.Add<Wheel2D>("Wheel2D");
    registry.Add<Vehicle2DParts>("Vehicle2DParts");
    registry.Add<Suspension2D>("Suspension2D");
    registry.Add<CarService>("CarService");
    registry.Add<WheelEfects>("WheelEfects");
    registry.Add<LookAt>("LookAt");
    registry.Add<BikeFork>("BikeFork");
    registry.Add<BikeBackFork>("BikeBackFork");
    registry.Add<BikeFollowObject>("BikeFollowObject");
    registry.Add<BodyCar>("BodyCar");

    registry.Add<Interface>("Interface");
    registry.Add<Spedometr>("Spedometr");
    registry.Add<Finish>("Finish");
    registry.Add<GiftTruckPicture>("GiftTruckPicture");
    registry.Add<FillStars>("FillStars");
    registry.Add<CallExplosion>("CallExplosion");
    registry.Add<ProgressPanelWithEffect>("ProgressPanelWithEffect");
    registry.Add<PanelPause>("PanelPause");
    registry.Add<RestartButton>("RestartButton");
    registry.Add<KeyFinger>("KeyFinger");

    registry.Add<ButtonCarController>("ButtonCarController");

    registry.Add<InputManager>("InputManager");
    registry.Add<ButtonRotate>("ButtonRotate");
    registry.Add<MultitouchInput>("MultitouchInput");
}

}  // namespace gameplay
