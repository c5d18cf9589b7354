/*
 * Runs one level as a small state machine: Starting, Driving, then Finished or Lost. Start chooses
 * the truck, places it and holds it still until the countdown's signal calls ReleaseTruck.
 * FixedUpdate counts the time driven and burns fuel, while Update looks for the finish line and
 * passes gas and tilt on to the truck. Finish and GameOver both test HasEnded first, so whichever
 * comes first decides the run. Most of the methods need a chosen truck, so the component switches
 * itself off when there is none.
 */
#include "gameplay/level/PlaygroundController.h"

#include <array>

#include "audio/AudioController.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/physics/Physics.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/PauseManager.h"
#include "framework/utilities/BufferManager.h"
#include "gameplay/camera/AngarCamera.h"
#include "gameplay/camera/Paralax.h"
#include "gameplay/hud/Interface.h"
#include "gameplay/level/Markers.h"
#include "gameplay/props/PropTools.h"
#include "gameplay/truck/Vehicle2D.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"

namespace gameplay {

using namespace engine;
using audio::AudioController;
using navigation::SceneLoader;
using navigation::Scenes;
using ZUB::BufferManager;
using ZUB::Vars;

namespace {

// A full tank of 1 lasts about 25,000 physics steps with the gas on (1 / 0.00004); both directions
// of gas cost the same.
constexpr float FuelPerStep = 0.00004F;
/// With an empty tank, the run ends below this speed.
constexpr float StandingSpeed = 0.05F;
/// The truck starts this far below the start marker, and finishes this far before the finish marker.
constexpr float StartDrop = 2.4F;
constexpr float FinishLead = 5;

// In the space of the tables' parent, in which the screen is ten units high.
constexpr Vec3 GameOverTableAway{0, 20, 0};
constexpr Vec3 FinishTableAway{0, 8.5F, 0};
constexpr Vec3 FinishTableShown{-3.5F, 0, 0};

/// Sounds that a drive may make, decoded during the countdown so that no frame of the drive waits for one:
/// the finish, the spring, a crate's crash, a star of the meter and a button let go; then those of the finish
/// table and its character, which come while the child waits for the stars.
constexpr std::array DriveSounds{"tadam6",       "spring",   "box1",         "counter1", "Button - Click",
                                 "clickonaitem", "counter3", "pop-up_click", "tadam4",   "tav_tav"};

// Sits behind the static accessors, so that others can subscribe to the events without holding a
// controller.
struct LevelStatics {
    Ref<PlaygroundController> instance;
    Event<> startGame;
    Event<> onGameOv;
    Event<int> onPointsUpdate;
};

}  // namespace

// Returned by reference because Awake registers the controller by assigning through it.
Ref<PlaygroundController>& PlaygroundController::Instance() { return Service<LevelStatics>().instance; }
Event<>& PlaygroundController::StartGame() { return Service<LevelStatics>().startGame; }
Event<>& PlaygroundController::OnGameOv() { return Service<LevelStatics>().onGameOv; }
Event<int>& PlaygroundController::OnPointsUpdate() { return Service<LevelStatics>().onPointsUpdate; }

// The names must match those in the scene data. The four fields read without Required can do
// without a value: an empty vehicles list is reported by ActivateSelectedTruck, paralax is tested
// before use, LevelText is only looped over, and _maxspeed starts at 13.
void PlaygroundController::Describe(Fields& fields) {
    fields("vehicles", vehicles);
    fields("paralax", paralax);
    fields("LevelText", LevelText);
    fields("_maxspeed", _maxspeed);
    fields.Required("trackManager", trackManager);
    fields.Required("carCamera", carCamera);
    fields.Required("saveProgress", saveProgress);
    fields.Required("firework", firework);
    fields.Required("explosion", explosion);
    fields.Required("interButt", interButt);
    fields.Required("fonPause", fonPause);
    fields.Required("fuelEnded", fuelEnded);
    fields.Required("tableGameOver", tableGameOver);
    fields.Required("timer", timer);
    fields.Required("finishTable", finishTable);
    fields.Required("finishButtons", finishButtons);
    fields.Required("starsFinish", starsFinish);
    fields.Required("timeFinishTable", timeFinishTable);
    fields.Required("textFinishTableOb", textFinishTableOb);
    fields.Required("finishIm", finishIm);
    fields.Required("finishPoints", finishPoints);
    fields.Required("FinishAnimations", FinishAnimations);
    fields.Required("WinCar", WinCar);
    fields.Action("OnRestarGame", [this] { OnRestarGame(); });
}

void PlaygroundController::Start() {
    BufferManager::SetVar(Vars::GameAttempt, BufferManager::GetVar<int>(Vars::GameAttempt) + 1);
    BufferManager::SetVar(Vars::AfterGame, 1);
    Preferences::SetInt("AfterGame2", 1);
    ZUB::PauseManager::SetPause(false);
    ActivateSelectedTruck();
    // Update and FixedUpdate would go on to use the missing truck, so the component is disabled
    // before anything below touches it.
    if (!_selectedVehicle) return SetEnabled(false);
    if (SceneLoader::GetCurrentScene() != Scenes::Tutorial) ReadLevelNumber();

    Spedometr::Inctance()->Speed->SetLocalRotation(0);
    AudioController::PlayMusic("VL-Theme-65-Fennidrop_3").Volume(0.6F);
    // The props ask for their own.
    for (const char* sound : DriveSounds) PreparePropSound(sound);
    tableGameOver->SetLocalPosition(GameOverTableAway);
    finishTable->SetLocalPosition(FinishTableAway);
    fonPause->SetActive(false);
    fuelEnded->SetActive(false);
    interButt->SetActive(true);
    // This fills the tank, since the gauge itself holds the fuel.
    timer->SetFillAmount(1);

    // The truck hangs still until the countdown ends.
    Object& truck = _selectedVehicle->Owner();
    const Vec3 start = trackManager->StartMarker->Position();
    CarController().StopCar(1);
    // A kinematic body ignores gravity, so the truck does not drop while the countdown runs.
    // ReleaseTruck undoes this and the stop above.
    _selectedVehicle->Rigidbody().SetKinematic(true);
    _selectedVehicle->Init();
    // With the start marker at (3, 10) the truck is put at (3, 7.6).
    truck.SetPosition(Vec3{start.x, start.y - StartDrop, 0.5F});
    truck.SetRotation(0);
    carCamera->Init(truck);

    Interface::Instance()->Init();
    Interface::Instance()->StartGameSignal({this, &PlaygroundController::ReleaseTruck});
    InitTableFinish();
    if (paralax) paralax->Init();
}

void PlaygroundController::OnDestroy() {
    if (pausedListener) AudioController::Pause(false);  // that silence belongs to the lost run alone
}

// The loop runs to the end, so of two vehicles with the selected type the later one wins. Without
// a match the first in the list is taken and the error logged. An empty list leaves nothing
// selected, which Start checks for.
void PlaygroundController::ActivateSelectedTruck() {
    const auto type = BufferManager::GetVar<progress::TruckType>(Vars::SelectedTruck);
    if (vehicles.empty())
        return Log::Error("There is no any available truck in scene. Fill list of trucks before start");
    for (const auto& vehicle : vehicles) {
        if (vehicle->TruckType() == type) _selectedVehicle = vehicle;
    }
    if (!_selectedVehicle) {
        Log::Error(fmt::format("There is no available truck with type {}. Activated first available truck",
                               EnumName(type)));
        _selectedVehicle = vehicles.front();
    }
    for (const auto& vehicle : vehicles) vehicle->Owner().SetActive(vehicle == _selectedVehicle);
}

void PlaygroundController::ReadLevelNumber() {
    // A level scene that was opened directly is no entry of the level list.
    const int ofScene = static_cast<int>(SceneLoader::GetCurrentScene()) - static_cast<int>(Scenes::Level_0);
    // The level's own argument comes first. If it is no number, the scene's distance from Level_0
    // is used, raised to 0 for scenes that precede it. The number counts from zero while the
    // labels count from one, so level 2 is shown as 3.
    _levelNum = ParseNumber<int>(progress::CurrentLevel::Get().arguments).value_or(std::max(ofScene, 0));
    for (const auto& label : LevelText) {
        label->text = fmt::format("{} {}", ZUB::LocalizationManager::GetString("Level"), _levelNum + 1);
    }
    // These two arm the rate-the-app offer, once each.
    for (const auto& [level, key] : {std::pair{2, "ShowOne"}, std::pair{5, "ShowTwo"}}) {
        // Testing for the key, not its value, keeps a later visit to the level from overwriting
        // what has been stored since.
        if (_levelNum == level && !Preferences::Has(key)) Preferences::SetInt(key, 1);
    }
}

// GameOver does not wait for the countdown, so the run may already be lost when the signal
// arrives; the test keeps it from coming back to life. The outcome is set before the event is
// raised, so listeners already see Driving.
void PlaygroundController::ReleaseTruck() {
    if (HasEnded()) return;
    outcome = Outcome::Driving;
    CarController().StopCar(0);
    _selectedVehicle->Rigidbody().SetKinematic(false);
    StartGame().Invoke();
}

void PlaygroundController::FixedUpdate() {
    if (outcome == Outcome::Driving) secondsDriven += Time::FixedStep;
    if (!HasEnded() && _carGase != 0) AddFuel(-FuelPerStep);
    const bool empty = Fuel() == 0;
    // The sign is touched only when the tank changes between empty and not empty, so fuel picked
    // up while the truck still rolls hides it again.
    if (std::exchange(_flagFinish, empty) != empty) fuelEnded->SetActive(empty);
}

// The order matters. Finish comes before the test for a standing truck, so one that crosses the
// line and comes to rest with an empty tank in the same frame has won. An empty tank cuts the gas
// but not the tilt, so the player can still balance while rolling out.
void PlaygroundController::Update() {
    if (_finishProcess == Process::ConvertFuel) ConvertFuel();
    if (paralax) paralax->Process();
    Finish();
    Speedometr();
    CarController().Gas(_flagFinish ? 0 : _carGase);
    CarController().RotationCar(_rotation);
    if (_flagFinish && Length(_selectedVehicle->Rigidbody().Velocity()) <= StandingSpeed) {
        fuelEnded->SetActive(false);
        GameOver();
    }
}

V2DInputController& PlaygroundController::CarController() const {
    return _selectedVehicle->InputController();
}

// Called every frame, but HasEnded lets it act once and keeps a lost run from being won. With the
// finish marker at x = 100 the run is won as soon as the truck's x exceeds 95; exactly 95 is not
// enough.
void PlaygroundController::Finish() {
    if (HasEnded() ||
        _selectedVehicle->Owner().Position().x <= trackManager->FinishMarker->Position().x - FinishLead)
        return;
    outcome = Outcome::Finished;
    BufferManager::SetVar(Vars::SuccessfullAttempt, BufferManager::GetVar<int>(Vars::SuccessfullAttempt) + 1);
    OnGameOv().Invoke();
    AudioController::PlaySound("tadam6");
    AudioController::PlayMusic("VL-minus-Velvara");
    firework->Play();
    Tween::After(*this, 0.2F, {this, &PlaygroundController::DisableCar});
}

// Comes 0.2 seconds after the line is crossed, so the truck rolls on a little before its motor
// stops. DropPoints is the first step of the finish table.
void PlaygroundController::DisableCar() {
    _selectedVehicle->GetCarService().StopMotor();
    CarController().StopCar(1);
    FinishTable(Process::DropPoints);
    carCamera->IsEnabled(false);
    interButt->SetActive(false);
    finishTable->SetActive(true);
    Tween::LocalMove(*finishTable, FinishTableShown, 0.1F).SetEase(Ease::InOutBounce);
    FinishAnimations->goToPosition();
}

// May be called again and again, by each touch of the driver's head and by Update while the truck
// stands without fuel. Only the first call counts, and none does after a win.
void PlaygroundController::GameOver() {
    if (HasEnded()) return;
    outcome = Outcome::Lost;
    AudioController::PlayMusic("VL-Theme-65-Fennidrop_1", 0.5F, false).OnComplete({this, [this] {
                                                                                       // Remembered so that OnDestroy lifts the pause only
                                                                                       // if this run set it.
                                                                                       pausedListener = true;
                                                                                       AudioController::Pause(
                                                                                           true);
                                                                                   }});
    fonPause->SetActive(true);
    interButt->SetActive(false);
    CarController().StopCar(1);
    tableGameOver->SetActive(true);
    Tween::LocalMoveY(*tableGameOver, 0, 0.8F).SetEase(Ease::OutBounce).OnComplete({this, [this] {
                                                                                        settled = true;
                                                                                        // Done only after the table has landed, because
                                                                                        // pausing all tweens sooner would stop its own fall
                                                                                        // halfway. OnRestarGame sets the paused ones going
                                                                                        // again.
                                                                                        Tween::PauseAll();
                                                                                    }});
}

void PlaygroundController::OnRestarGame() const {
    fonPause->SetActive(false);
    interButt->SetActive(true);
    for (const Tween& tween : Tween::AllPaused()) tween.Play();
}

void PlaygroundController::NextLevel() const {
    if (SceneLoader::GetCurrentScene() != Scenes::Tutorial) saveProgress->LoadNextLevel();
}

void PlaygroundController::Speedometr() {
    constexpr float Sweep = -180;
    // Only horizontal speed counts, in either direction. Cutting it to thousandths (6.5049 becomes
    // 6.504) hides tiny changes, so the next line can skip a new tween when the reading is the
    // same.
    const float speed = std::trunc(std::abs(_selectedVehicle->Rigidbody().Velocity().x) * 1000) / 1000;
    if (std::exchange(_speed, speed) == speed) return;
    // With _maxspeed at 13, a speed of 6.5 gives -90 degrees. A speed of 14 would give about -194,
    // which the test below rejects, so the needle never turns past half way.
    const float angle = Sweep / _maxspeed * speed;
    if (angle > Sweep && angle < 0)
        Tween::Rotate(*Spedometr::Inctance()->Speed, angle, 0.1F).SetEase(Ease::InOutCubic);
}

void PlaygroundController::SpringCar() const {
    constexpr Vec2 Headroom{0, 2};
    constexpr float HeadroomRadius = 0.5F;
    constexpr Vec2 Lift{0, 1.5F};
    // During the countdown the truck hangs still, and every press would leave it higher.
    if (outcome == Outcome::Starting) return;
    Object& truck = _selectedVehicle->Owner();
    const Vec2 position = truck.Position();
    // Looks for solid things around a point 2 above the truck. For a truck at height 4 that is a
    // circle from 5.5 to 6.5, and the truck then moves to 5.5. Its own parts, tagged Car, and
    // triggers do not block the jump.
    for (const Collider* collider : Physics::OverlapCircle(position + Headroom, HeadroomRadius)) {
        if (!collider->HasTag(tags::Car) && !collider->IsTrigger()) return;
    }
    truck.SetPosition(position + Lift);
    truck.SetLocalRotation(0);
    AudioController::PlaySound("spring");
}

// Takes the new total, not an amount to add. The total is stored first, so a listener that asks
// for Points() already gets it.
void PlaygroundController::Points(int points) {
    _points = points;
    Interface::Instance()->TextPoints(std::to_string(points));
    OnPointsUpdate().Invoke(points);
}

void PlaygroundController::AudioPlay(int ID) {
    if (ID != 1 && ID != 2) return;
    bool& sounding = ID == 1 ? _audioCrashBox : _audiocrashBNarrel;
    // The flag is raised and its old value tested in one go, so a second crash of the same kind
    // within the half second stays silent. Crates and barrels have separate flags and do not mute
    // each other.
    if (std::exchange(sounding, true)) return;
    AudioController::PlaySound(ID == 1 ? "box1" : "EXPL1");
    // The reference is bound to a member, not to a local variable, so the callback may use it
    // after this call has returned, as long as the controller lives.
    Tween::After(*this, 0.5F, [&sounding] { sounding = false; }).RealTime();
}

void PlaygroundController::ExplosionFX(Vec2 pos) const { explosion.Instantiate(Vec3{pos, 0}); }

}  // namespace gameplay
