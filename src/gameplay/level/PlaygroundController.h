#pragma once

#include <array>
#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphics.h"
#include "progress/LevelTesterOption.h"

namespace gameplay {

class AngarCamera;
class Finish;
class ManagerTracks_;
class ParalaxBackground;
class V2DInputController;
class Vehicle2D;

enum class Outcome { Starting, Driving, Finished, Lost };

/// Runs one level: the countdown, the fuel and points, the finish line and its table, or the game over.
class PlaygroundController final : public engine::Component {
public:
    /// Empty outside a level.
    static engine::Ref<PlaygroundController>& Instance();
    /// The countdown has ended.
    static engine::Event<>& StartGame();
    /// The truck has crossed the finish line. A lost run raises nothing.
    static engine::Event<>& OnGameOv();
    static engine::Event<int>& OnPointsUpdate();

    void Describe(engine::Fields& fields) override;
    /// Before the props, which look for the truck as they start.
    int Order() const override { return -10; }
    void Awake() override { Instance() = this; }
    void Start() override;
    void OnDestroy() override;

    /// False until the level has started.
    bool HasTruck() const { return static_cast<bool>(_selectedVehicle); }
    Vehicle2D& SelectedVehicle() const { return *_selectedVehicle; }
    V2DInputController& CarController() const;
    /// -1, 0 or 1.
    void CarGase(float gas) { _carGase = gas; }
    /// Positive tips the truck forward.
    float RotationCar() const { return _rotation; }
    void RotationCar(float tilt) { _rotation = tilt; }
    /// Puts the truck back on its wheels, a little higher, if there is room.
    void SpringCar() const;

    /// From 0 to 1. The gauge is its only store.
    float Fuel() const { return timer->FillAmount(); }
    void AddFuel(float value) const { timer->SetFillAmount(Fuel() + value); }
    int Level() const { return _levelNum; }
    void Level(int number) { _levelNum = number; }
    int Points() const { return _points; }
    void Points(int points);
    int MaxCoin() const { return _maxCountPoints; }
    void AddToPileAllPoints(int points) { _maxCountPoints += points; }

    /// The crash of a crate (1) or a barrel (2), at most one of each in half a second.
    void AudioPlay(int ID);
    void ExplosionFX(engine::Vec2 pos) const;

    void GameOver();
    void OnRestarGame() const;
    void NextLevel() const;

    Outcome GetOutcome() const { return outcome; }
    /// Game time from the end of the countdown to the end of the run.
    float SecondsDriven() const { return secondsDriven; }
    /// As the points stand now.
    int Stars() const;
    /// The run has ended, and its table has nothing more to show.
    bool IsSettled() const { return settled; }

private:
    /// The steps of the finish table. Most begin when the element before has landed.
    enum class Process {
        DropPoints,
        CountPoints,
        DropFuel,
        ConvertFuel,
        DropStars,
        StarLanded,
        DropGift,
        GiftLanded,
        GiftGone,
    };

    void FixedUpdate() override;
    void Update() override;

    void ActivateSelectedTruck();
    void ReadLevelNumber();
    void ReleaseTruck();
    bool HasEnded() const { return outcome == Outcome::Finished || outcome == Outcome::Lost; }
    void Finish();
    void Speedometr();
    void DisableCar();

    void InitTableFinish();
    void FinishTable(Process process);
    void RecordResult();
    void SaveCar(int countSt);
    static void OpenLockedCar();
    void ConvertFuel();
    void DropStars();
    void ShowGift();
    void ElementDown(engine::Vec2 scal, engine::Object& ob, float del, Process proces);
    void UpdateScores(float val) const;

    std::vector<engine::Ref<Vehicle2D>> vehicles;
    engine::Ref<ParalaxBackground> paralax;
    engine::Ref<ManagerTracks_> trackManager;
    engine::Ref<AngarCamera> carCamera;
    engine::Ref<progress::LevelTesterOption> saveProgress;
    engine::Ref<engine::ParticleSystem> firework;
    engine::Template explosion;
    engine::Ref<engine::Object> interButt;
    engine::Ref<engine::Object> fonPause;
    engine::Ref<engine::Object> fuelEnded;
    engine::Ref<engine::Object> tableGameOver;
    std::vector<engine::Ref<engine::Text>> LevelText;
    engine::Ref<engine::Image> timer;
    /// The speed at which the speedometer's needle has turned half way round.
    float _maxspeed = 13;

    engine::Ref<engine::Object> finishTable;
    /// They wait for the stars, so that an eager finger does not leave before the fuel has been counted.
    engine::Ref<engine::Object> finishButtons;
    std::array<engine::Ref<engine::Object>, 3> starsFinish;
    engine::Ref<engine::Object> timeFinishTable;
    engine::Ref<engine::Object> textFinishTableOb;
    engine::Ref<engine::Image> finishIm;
    engine::Ref<engine::Text> finishPoints;
    engine::Ref<gameplay::Finish> FinishAnimations;
    engine::Ref<engine::Object> WinCar;

    engine::Ref<Vehicle2D> _selectedVehicle;
    Outcome outcome = Outcome::Starting;
    int _levelNum = 0;
    int _points = 0;
    int _maxCountPoints = 0;
    float _carGase = 0;
    float _rotation = 0;
    float _speed = 0;
    float secondsDriven = 0;
    /// The tank is empty.
    bool _flagFinish = false;
    bool _audioCrashBox = false;
    bool _audiocrashBNarrel = false;
    bool pausedListener = false;

    Process _finishProcess = Process::DropPoints;
    int starsFalling = 0;
    bool canOpencar = false;
    bool settled = false;
};

}  // namespace gameplay
