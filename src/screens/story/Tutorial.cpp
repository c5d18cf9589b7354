/*
 * Runs the lesson from a table of stages, with `stage` as the only record of progress. A stage
 * starts its voice line, tweens and delayed calls together, and one of them leads on: Pibbet's
 * arrival in WalkIn, a delayed TOuchUser in the next three, and FinalAction in ShowSpring. Since
 * NextStage just raises the counter, an extra call skips ahead while the earlier stage's delayed
 * calls are still pending.
 */
#include "screens/story/Tutorial.h"

#include "audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/device/Preferences.h"
#include "framework/services/CoroutineHandler.h"
#include "screens/story/ShowEnding.h"

// The numbers in the stages are the lesson's timing sheet, in seconds, and places on its road.

namespace screens {
namespace {

using audio::AudioController;
using audio::StreamGroup;
using engine::Ease;
using engine::Tween;

constexpr float MusicUnderVoice = 0.1F;
constexpr float RoadY = 0.5F;
constexpr engine::Vec3 PibbetsPlace{-4.78F, 0.78F, 0};
constexpr float FingerFadeSeconds = 0.5F;
constexpr std::string_view Motor = "toycar_1_run";

void StartMotor() {
    constexpr float Volume = 0.1F;
    AudioController::PlaySound(Motor, StreamGroup::FX, Volume, true);
}

void Click() { AudioController::PlaySound("Button - Click"); }

}  // namespace

Tutorial* Tutorial::instance() { return engine::Service<engine::Ref<Tutorial>>().Get(); }

void Tutorial::Describe(engine::Fields& fields) {
    fields.Required("SkipButton", SkipButton);
    fields.Required("Gas", Gas);
    fields.Required("Brake", Brake);
    fields.Required("Up", Up);
    fields.Required("Control", Control);
    fields.Required("Finger", Finger);
    fields.Required("objPibbet", objPibbet);
    // Listed after objPibbet, whose Read looks up a skeleton by itself. Read in the other order,
    // that lookup would replace the one named here.
    fields("skeletonPibbet", objPibbet.skeleton);
    fields.Required("_objToyCar", _objToyCar);
    fields.Action("NextStage", [this] { NextStage(); });
    fields.Action("TOuchUser", [this] { TOuchUser(); });
    fields.Action<int>("FinalAction", [this](int done) { FinalAction(done); });
}

void Tutorial::Awake() { engine::Service<engine::Ref<Tutorial>>() = this; }

void Tutorial::Start() {
    engine::Preferences::SetString(SeenKey, "Complite");
    AudioController::SetMusicVolume(MusicUnderVoice);
    PlayTutorial(stage);
    RevealSkipButton(*SkipButton);
}

void Tutorial::PlayTutorial(int st) {
    constexpr std::array Stages{&Tutorial::WalkIn, &Tutorial::ShowGas, &Tutorial::ShowBrake,
                                &Tutorial::ShowTilt, &Tutorial::ShowSpring};
    engine::Log::Info(std::to_string(st) + "Stage");
    // Stage 1 is entry 0 and stage 5 is entry 4. The range is checked before the cast, so zero or
    // a negative number cannot turn into a huge index.
    if (st >= 1 && st <= std::ssize(Stages)) (this->*Stages[static_cast<std::size_t>(st - 1)])();
}

void Tutorial::TOuchUser() {
    objPibbet.Loop("idle_g");
    NextStage();
}

void Tutorial::FinalAction(int done) {
    if (done == 1) After(1, [] { EndShow(navigation::Scenes::Levels); });
}

void Tutorial::StopSoundAndMoveAnim() const {
    AudioController::StopSound(Motor);
    _objToyCar.skeleton->ClearTracks();
}

void Tutorial::WalkIn() {
    Finger.skeleton->SetAlpha(1);
    Tween::Move(*_objToyCar.object, {0, RoadY, 0}, 3);
    // Car and Pibbet both take 3 seconds, but only Pibbet's arrival leads on to stage 2.
    Tween::Move(*objPibbet.object, PibbetsPlace, 3).OnComplete({this, &Tutorial::NextStage});
}

void Tutorial::ShowGas() {
    Explain("7vq-96");
    DriveTo(2.5F, 2).SetEase(Ease::Linear);
    PointAt(*Gas, {1, 1.2F});
    // The drive ends at 2 seconds and the next stage comes at 2.3. With a delay shorter than the
    // drive, this drive's arrival would stop the motor that the next one has just started.
    After(2.3F, [this] { TOuchUser(); });
}

void Tutorial::ShowBrake() {
    Explain("7vq-97");
    // StopSoundAndMoveAnim cleared the skeleton's tracks when the last drive ended, so the
    // animation has to be set again.
    _objToyCar.Loop("Side_RunBack");
    DriveTo(-2, 2).SetEase(Ease::Linear);
    PointAt(*Brake, {-1, 1.2F});
    After(2.3F, [this] { TOuchUser(); });
}

void Tutorial::ShowTilt() {
    Explain("7vq-209");
    _objToyCar.Loop("Side_RunForw");
    DriveTo(5.14F, 3);
    PointAt(*Control, {1, 1});
    engine::Object& body = _objToyCar.skeleton->Owner();
    // The turns take 1.8 + 0.3 + 0.6 = 2.7 seconds, so the car is level again before its 3-second
    // drive ends.
    Tween::Sequence(body)
        .Append(Tween::Rotate(body, 45, 1.8F))
        .Append(Tween::Rotate(body, -20, 0.3F))
        .Append(Tween::Rotate(body, 0, 0.6F));
    // The finger has faded out by 2.5 seconds and stays hidden until ShowSpring has moved it to
    // the next control.
    After(2, [this] { Finger.skeleton->FadeTo(0, FingerFadeSeconds); });
    After(3.1F, [this] { TOuchUser(); });
}

void Tutorial::ShowSpring() {
    const auto rest = [this] { objPibbet.Loop("idle_g"); };
    _objToyCar.Loop("Side_RunForw");
    StartMotor();
    _objToyCar.object->Require<engine::Animator>().Play();
    After(2, [this, rest] { Say("7vq-111", rest); });
    After(4, [this, rest] {
        Click();
        _objToyCar.object->Require<engine::Animator>().Play("toTop");
        Say("7vq-168", [this, rest] {
            AudioController::PlaySound("7vq-184", StreamGroup::VOICE).OnComplete({this, rest});
        });
    });
    const auto point = [this] {
        PointAt(*Up, {0, 1});
        Finger.skeleton->FadeTo(1, FingerFadeSeconds);
    };
    // This delay counts real time, unlike the others here, so slowed or paused game time does not
    // hold it back.
    After(4, point, /*realTime=*/true);
    // The stage ends by the clock and not by the voice: FinalAction adds a second, so the scene
    // change is asked for at 6 seconds.
    After(5, [this] { FinalAction(1); });
}

void Tutorial::Explain(std::string_view line) {
    Say(line, [this] {
        objPibbet.Loop("idle_g");
        Click();
    });
}

void Tutorial::Say(std::string_view line, std::function<void()> atEnd) {
    objPibbet.PlayOnce("idle_control_talk_g");
    AudioController::PlaySound(line, StreamGroup::VOICE).OnComplete({this, std::move(atEnd)});
}

// The arrival callback is already attached to the returned tween, so a stage only has to choose an
// easing, or keep the default as ShowTilt does.
Tween Tutorial::DriveTo(float x, float seconds) {
    StartMotor();
    return Tween::Move(*_objToyCar.object, {x, RoadY, 0}, seconds)
        .OnComplete({this, &Tutorial::StopSoundAndMoveAnim});
}

void Tutorial::PointAt(const engine::Object& control, engine::Vec2 offset) const {
    // Only x and y come from the control; z is set to 0, where the car and Pibbet are placed too.
    Finger.object->SetPosition(engine::Vec3{engine::Vec2{control.Position()} + offset, 0});
}

void Tutorial::After(float seconds, std::function<void()> call, bool realTime) {
    ZUB::DelayedCallHandler::Invoke({this, std::move(call)}, seconds, realTime);
}

}  // namespace screens
