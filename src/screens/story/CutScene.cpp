/*
 * Plays the cartoon from a table of member functions. Story runs the entry at `stage` and moves
 * the index on, and the stage it ran books the next call through PlayStory. Jump is the exception:
 * its successor comes at the end of a chain of tweens that closes in LunettaCrosses. Delayed calls
 * and tweens often run on into later stages, so changing one time can upset a neighbour. Finale
 * books nothing more and leaves for the next scene when its sound is over.
 */
#include "screens/story/CutScene.h"

#include "audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "framework/services/CoroutineHandler.h"
#include "screens/story/ShowEnding.h"

// The numbers in the stages are the cartoon's timing sheet, in seconds, and match the narration.

namespace screens {
namespace {

using audio::AudioController;
using audio::StreamGroup;
using engine::Tween;
using enum Actor::Facing;

// Half the height of the view, in world units.
constexpr float FriendsZoom = 2.69F;
constexpr float LunettaZoom = 2.15F;
constexpr float WideZoom = 5.72F;
constexpr float PodiumZoom = 3.43F;

constexpr int BehindLunetta = 3;
// Higher than 5, the highest order that a stage gives to a character.
constexpr int InFrontOfAll = 10;

}  // namespace

void CutScene::Describe(engine::Fields& fields) {
    fields.Required("SkipButton", SkipButton);
    fields.Required("objCam", cam);
    fields.Required("objPibbet", objPibbet);
    fields.Required("objLunetta", objLunetta);
    fields.Required("objDrusko", objDrusko);
    fields.Required("objWendle", objWendle);
    fields.Required("objTavvik", objTavvik);
    fields.Required("objCarRed", objCarRed);
    fields.Required("objCarGreen", objCarGreen);
    fields.Required("objCarBlue", objCarBlue);
    fields.Required("pPibbet", pPibbet);
    fields.Required("pLunatta", pLunatta);
    fields.Required("pDrusko", pDrusko);
    fields.Required("pWendle", pWendle);
    fields.Required("pCars", pCars);
    fields.Required("pCam", pCam);
    fields("delay", delay);
}

void CutScene::Start() {
    PlayStory(delay);
    RevealSkipButton(*SkipButton);
}

void CutScene::PlayStory(float seconds) {
    // With a delay of zero or less the stage runs inside this call, so from Start the Opening
    // stage would come before RevealSkipButton.
    if (seconds > 0) {
        After(seconds, [this] { Story(); });
    } else {
        Story();
    }
}

void CutScene::Story() {
    constexpr std::array Stages{&CutScene::Opening,  &CutScene::RunBack,      &CutScene::RunAgain,
                                &CutScene::CloseUp,  &CutScene::PibbetBoasts, &CutScene::RoundLunetta,
                                &CutScene::WideShot, &CutScene::LunettaComes, &CutScene::GatherAtPodium,
                                &CutScene::Jump,     &CutScene::Finale};
    engine::Log::Info("Stage: " + std::to_string(stage));
    // The index is raised before the stage's body runs, so a Story call made from within a stage
    // reaches the next one. After the last stage it stays at 11, and further calls only write the
    // log line.
    if (stage < Stages.size()) (this->*Stages[stage++])();
}

void CutScene::Opening() {
    engine::Preferences::SetInt(SeenKey, 1);
    AudioController::SetMusicVolume(0);
    AudioController::PlaySound("7vq-208", StreamGroup::VOICE);
    Tween::Move(cam->Owner(), pCam[0]->Position(), 1);
    // Wendle is slowest with 1 second, and the next stage comes at 1.3, so all three have arrived
    // before they are sent back.
    Run(Right, {0.6F}, {0.8F}, {1});
    SortFor(Right, 0.2F);
    // A lap in CarRound takes 1.2 + 0.2 + 1.2 + 0.2 = 2.8 seconds, which is the gap between a
    // car's two starts, here 0.2 and 3.0. The last lap, blue from 3.4, ends at 6.2 seconds, before
    // RoundLunetta takes the red car at 8.5.
    for (const float start : {0.2F, 3.0F}) After(start, [this] { RedCarRound(); });
    for (const float start : {0.45F, 3.25F}) After(start, [this] { GreenCarRound(); });
    for (const float start : {0.6F, 3.4F}) After(start, [this] { BlueCarRound(); });
    PlayStory(1.3F);
}

void CutScene::RunBack() {
    Run(Left, {1}, {0.8F}, {0.6F});
    SortFor(Left, 0.2F);
    PlayStory(2);
}

void CutScene::RunAgain() {
    Run(Right, {0.6F}, {0.8F}, {1.2F});
    SortFor(Right, 0.3F);
    PlayStory(1.4F);
}

void CutScene::CloseUp() {
    cam->size = FriendsZoom;
    Cut(1);
    After(0.5F, [this] {
        Tween::Move(cam->Owner(), pCam[2]->Position(), 1.8F);
        Run(Left, {0.8F}, {0.7F}, {0.6F});
    });
    SortFor(Left, 0.6F);
    PlayStory(1.8F);
}

void CutScene::PibbetBoasts() {
    // CloseUp starts its pan at 0.5 seconds and gives it 1.8, so it would end at 2.3, but this
    // stage begins at 1.8. Without the kill, two tweens would pull the camera to different points
    // for half a second.
    Tween::KillAllOf(cam->Owner());  // the last pan is not quite over
    Tween::Move(cam->Owner(), pCam[1]->Position(), 1.8F);
    Run(Right, {0.8F, "run_talk_g", "idle_control_talk_g"}, {0.9F}, {1});
    SortFor(Right, 0.1F);
    PlayStory(2);
}

void CutScene::RoundLunetta() {
    cam->size = LunettaZoom;
    Cut(3);
    objLunetta.PlayOnce("cars");
    objCarRed.JumpTo(*pCars[4]);
    objCarRed.Face(Right);
    // The steps are built from last to first, because each callback holds a copy of the one that
    // follows it. They play as point 5, 6, 7 and then the jump to corner 0, after 0.9 + 0.2 + 0.8
    // = 1.9 of the stage's 2 seconds.
    const engine::Action backToTheTrack = Then([this] {
        objCarRed.JumpTo(*pCars[0]);
        objCarRed.skeleton->sortingOrder = InFrontOfAll;
    });
    const engine::Action passBehind = Then([this, backToTheTrack] {
        objCarRed.skeleton->sortingOrder = BehindLunetta;
        objCarRed.Face(Left);
        Drive(objCarRed, "Side_RunForw", 7, 0.8F).OnComplete(backToTheTrack);
    });
    Drive(objCarRed, "Side_RunForw", 5, 0.9F).OnComplete(Then([this, passBehind] {
        Drive(objCarRed, "Back_Run", 6, 0.2F).OnComplete(passBehind);
    }));
    PlayStory(2);
}

void CutScene::WideShot() {
    cam->size = WideZoom;
    Cut(4);
    objPibbet.Loop("idle_control_g");
    objDrusko.Loop("idle_control_g");
    objWendle.Loop("idle_control_talk_g");
    After(0.2F, [this] { Run(Left, {1}, {0.8F}, {0.6F, "run_talk_g", "idle_control_talk_g"}); });
    SortFor(Left, 0.4F);
    // CarRound drives from wherever the car stands, so the red car is put on corner 0 before its
    // first lap.
    objCarRed.JumpTo(*pCars[0]);
    for (const float start : {0.0F, 2.8F}) After(start, [this] { RedCarRound(); });
    for (const float start : {0.2F, 3.0F}) After(start, [this] { GreenCarRound(); });
    // The second laps run on under the stages that follow: blue starts at 3.4 and ends at 6.2
    // seconds, while Jump begins at 2.8 + 1 + 0.5 = 4.3.
    for (const float start : {0.6F, 3.4F}) After(start, [this] { BlueCarRound(); });
    PlayStory(2.8F);
}

void CutScene::LunettaComes() {
    Run(Right, {0.8F}, {1}, {1.2F});
    SortFor(Right, 0.2F);
    After(0.2F, [this] {
        objLunetta.Face(Left);
        objLunetta.Loop("run");
        After(0.4F, [this] { objLunetta.Loop("run_talk"); });
        // She arrives at 0.2 + 2 = 2.2 seconds, long after this stage has handed on. Jump is then
        // 0.7 seconds in, and LunettaCrosses moves her again only after the leap.
        objLunetta.MoveTo(*pLunatta[0], 2, "idel");
    });
    PlayStory(1);
}

void CutScene::GatherAtPodium() {
    for (const Actor* actor : {&objPibbet, &objDrusko, &objWendle}) actor->Loop("idle_control_g");
    After(0.2F, [this] {
        FaceAll(Left);
        for (const Actor* actor : {&objPibbet, &objDrusko, &objWendle}) actor->Loop("run_g");
        // Pibbet's move is the longest, 1 second against 0.8 and 0.6, so at his arrival all three
        // are in place and can turn right together.
        objPibbet.MoveTo(*pPibbet[0], 1).OnComplete(Then([this] {
            FaceAll(Right);
            objPibbet.Loop("idle_g");
        }));
        objDrusko.MoveTo(*pDrusko[0], 0.8F, "idle_g");
        objWendle.MoveTo(*pWendle[0], 0.6F).OnComplete(Then([this] { objWendle.PlayOnce("idle_g"); }));
    });
    SortFor(Left, 0.2F);
    PlayStory(0.5F);
}

void CutScene::Jump() {
    Tween::Field(*cam, cam->size, PodiumZoom, 0.6F);
    Cut(5);
    // Pibbet reaches his place 0.7 seconds into this stage, and his arrival callback sets
    // "idle_g". A jump animation started before that would be replaced.
    After(1, [this] {
        objPibbet.Loop("jamp_g");
        objDrusko.Loop("jamp_g");
        After(0.2F, [this] { LeapOntoPodium(); });
    });
}

void CutScene::LeapOntoPodium() {
    CharactersSortingOrder(3, 5, 1);
    objPibbet.MoveTo(*pPibbet[2], 0.15F).OnComplete(Then([this] {
        objPibbet.MoveTo(*pPibbet[3], 0.3F).OnComplete(Then([this] {
            objPibbet.Face(Left);
            objPibbet.PlayOnce("joy2");
        }));
    }));
    // Drusko lands last, after 0.25 + 0.4 = 0.65 seconds against Pibbet's 0.45, so it is his
    // landing that carries the story on.
    objDrusko.MoveTo(*pDrusko[2], 0.25F).OnComplete(Then([this] {
        objDrusko.MoveTo(*pDrusko[3], 0.4F).OnComplete(Then([this] {
            objDrusko.PlayOnce("joy2");
            LunettaCrosses();
        }));
    }));
}

void CutScene::LunettaCrosses() {
    // 4 lies between the 3 and the 5 that LeapOntoPodium gave to Pibbet and Drusko, so she passes
    // in front of the one and behind the other.
    objLunetta.skeleton->sortingOrder = 4;
    objLunetta.Loop("run");
    objLunetta.MoveTo(*pLunatta[1], 1).OnComplete(Then([this] {
        objLunetta.Loop("idel");
        objLunetta.Face(Right);
        // Jump books no next stage, so Finale is reached only if every tween from the leap to this
        // point completes.
        Story();
    }));
}

void CutScene::Finale() {
    for (const Actor* actor : {&objPibbet, &objDrusko, &objLunetta}) actor->object->SetActive(false);
    objTavvik.object->SetActive(true);
    objTavvik.PlayOnce("tav1");
    // The wait is the time left of the sound just started, so the scene changes when that sound
    // ends and needs no number of its own.
    After(AudioController::PlaySound("tav_tav").TimeLeft(), [] {
        engine::Log::Info("F I N I S H");
        EndShow(navigation::Scenes::Garage);
    });
}

void CutScene::Run(Actor::Facing towards, Dash pibbet, Dash drusko, Dash wendle) const {
    // Point 1 is the right end of the track and point 0 the left. `points` is generic because
    // Wendle's array holds two entries and the other two hold four.
    const auto run = [end = towards == Right ? 1U : 0U](const Actor& actor, const auto& points, Dash dash) {
        actor.Loop(dash.running);
        actor.MoveTo(*points[end], dash.seconds, dash.arrived);
    };
    FaceAll(towards);
    run(objPibbet, pPibbet, pibbet);
    run(objDrusko, pDrusko, drusko);
    run(objWendle, pWendle, wendle);
}

void CutScene::FaceAll(Actor::Facing side) const {
    for (const Actor* actor : {&objPibbet, &objDrusko, &objWendle}) actor->Face(side);
}

void CutScene::SortFor(Actor::Facing towards, float seconds) {
    After(seconds, [this, towards] {
        // Running right, Pibbet gets the lowest order, as in Opening, where he is quickest with
        // 0.6 seconds. Running left, Wendle gets it, as in RunBack.
        towards == Right ? CharactersSortingOrder(1, 2, 3) : CharactersSortingOrder(3, 2, 1);
    });
}

void CutScene::CharactersSortingOrder(int orderPibbet, int OrderDrusko, int OrderWendle) const {
    objPibbet.skeleton->sortingOrder = orderPibbet;
    objDrusko.skeleton->sortingOrder = OrderDrusko;
    objWendle.skeleton->sortingOrder = OrderWendle;
}

// The callbacks keep `car` by reference until the lap ends, so it must be an actor that lasts,
// such as this component's own fields, and not a temporary.
void CutScene::CarRound(const Actor& car) {
    constexpr float Straight = 1.2F;
    constexpr float Bend = 0.2F;
    // Laps follow each other so closely that the last one may have a frame or two still to go.
    Tween::KillAllOf(*car.object);
    // Built from last to first, like the drive in RoundLunetta. The lap itself goes to corners 1,
    // 2, 3 and back to 0.
    const engine::Action lastBend = Then([this, &car] { Drive(car, "Fron_Run", 0, Bend); });
    const engine::Action backStraight = Then([this, &car, lastBend] {
        car.Face(Left);
        Drive(car, "Side_RunForw", 3, Straight).OnComplete(lastBend);
    });
    car.Face(Right);
    Drive(car, "Side_RunForw", 1, Straight).OnComplete(Then([this, &car, backStraight] {
        Drive(car, "Back_Run", 2, Bend).OnComplete(backStraight);
    }));
}

Tween CutScene::Drive(const Actor& car, const char* animation, std::size_t point, float seconds) const {
    car.Loop(animation);
    // Linear easing keeps the speed even, so the car does not slow down at each corner where one
    // tween hands over to the next. A point beyond the array throws std::out_of_range.
    return car.MoveTo(*pCars.at(point), seconds).SetEase(engine::Ease::Linear);
}

// This does not stop a pan, so a stage that cuts needs the pan before it to be over or killed.
void CutScene::Cut(std::size_t shot) const { cam->Owner().SetPosition(pCam.at(shot)->Position()); }

void CutScene::After(float seconds, std::function<void()> call) {
    ZUB::DelayedCallHandler::Invoke(Then(std::move(call)), seconds);
}

}  // namespace screens
