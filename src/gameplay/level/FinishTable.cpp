/*
 * Runs the results table at the end of a level as a chain of steps. FinishTable starts a step, and
 * the tween of that step calls it again with the next one: points drop and count up, the fuel
 * drops and turns into points, then the stars fall, with a gift if one was won. InitTableFinish
 * has to put the pieces in their raised places first. The chain ends by setting settled, after the
 * last star or after the gift has gone.
 */
#include "audio/AudioController.h"
#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/BufferManager.h"
#include "gameplay/level/PlaygroundController.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"
#include "progress/SaveAndLoadProgress.h"
#include "progress/TruckType.h"

namespace gameplay {

using namespace engine;
using audio::AudioController;
using audio::StreamGroup;
using navigation::Scenes;

namespace {

/// A star for each of these per cents that the points exceed.
constexpr std::array StarThresholds{50, 70, 90};
constexpr int AllStars = StarThresholds.size();
// A full gauge is worth about 100 points.
constexpr float FuelPerPoint = 0.01F;
constexpr float DropSeconds = 0.2F;

/// Large, and behind the viewer, from where it drops on to the table.
void deactiveTable(Object& element) {
    element.SetLocalScale(Vec2{4});
    element.SetLocalPosition(Vec3{Vec2(element.LocalPosition()), -15});
}

const progress::Gift* GiftOfCurrentLevel() {
    const auto level = progress::LevelConfiguration::IndexOf(progress::CurrentLevel::Get().name);
    return level ? progress::Gift::OfLevel(*level) : nullptr;
}

}  // namespace

int PlaygroundController::Stars() const {
    if (_maxCountPoints == 0) return AllStars;
    // Whole per cents, compared strictly: 709 of 1000 points is 70 and earns one star, while 710
    // is 71 and earns two.
    const int percent = _points * 100 / _maxCountPoints;
    return static_cast<int>(
        std::ranges::count_if(StarThresholds, [=](int threshold) { return percent > threshold; }));
}

void PlaygroundController::InitTableFinish() {
    for (const auto& star : starsFinish) deactiveTable(*star);
    deactiveTable(*timeFinishTable);
    deactiveTable(*textFinishTableOb);
    deactiveTable(*WinCar);
    UpdateScores(0);
    finishIm->SetFillAmount(0);
}

void PlaygroundController::FinishTable(Process process) {
    _finishProcess = process;
    // Recorded again at each step, because fuel turned into points can raise the star count after
    // the first record.
    RecordResult();
    switch (process) {
        case Process::DropPoints:
            return ElementDown({1.7F, 1.76F}, *textFinishTableOb, 0.2F, Process::CountPoints);
        case Process::CountPoints:
            Tween::To(
                *this, [] { return 0.0F; }, [this](float shown) { UpdateScores(shown); },
                static_cast<float>(_points), 0.5F)
                .OnComplete([this] { FinishTable(Process::DropFuel); });
            return;
        case Process::DropFuel:
            finishIm->SetFillAmount(Fuel());
            return ElementDown(Vec2{1.3F}, *timeFinishTable, 0.2F, Process::ConvertFuel);
        case Process::DropStars: return DropStars();
        // Stars land one by one, and the last brings the count to 0. If a gift is due, GiftGone
        // settles the table instead.
        case Process::StarLanded: settled = --starsFalling == 0 && !canOpencar; return;
        case Process::DropGift: return ShowGift();
        // The gift already lies at z 0, so the move merely times the callback while the scale
        // shrinks it to nothing after three seconds.
        case Process::GiftLanded: return ElementDown(Vec2{0}, *WinCar, 3, Process::GiftGone);
        case Process::GiftGone: settled = true; return;
        case Process::ConvertFuel: return;  // it counts frames, so `Update` does it
    }
}

void PlaygroundController::RecordResult() {
    const Scenes scene = navigation::SceneLoader::GetCurrentScene();
    if (scene == Scenes::Level_0) saveProgress->LevelCompleted(AllStars);
    if (scene != Scenes::Tutorial) saveProgress->LevelCompleted(Stars());
    SaveCar(Stars());
    ZUB::BufferManager::SetVar(ZUB::Vars::LastLevelIndex, _levelNum);
    progress::SaveAndLoadProgress::Save(_levelNum, Stars());
    ZUB::NextFrameCall::SavePrefs();
}

void PlaygroundController::SaveCar(int countSt) {
    const progress::Gift* gift = GiftOfCurrentLevel();
    if (countSt < AllStars || !gift) return;
    // Asked before OpenLockedCar stores the win. The flag is only ever added to here, since this
    // runs again at later steps, when the truck has already been stored.
    canOpencar |= !gift->IsWon();
    OpenLockedCar();
}

void PlaygroundController::OpenLockedCar() {
    if (const progress::Gift* gift = GiftOfCurrentLevel()) Preferences::SetInt(EnumName(gift->truck), 1);
}

void PlaygroundController::ConvertFuel() {
    // Called a frame at a time, this ends when the gauge is empty, and FinishTable then moves the
    // process on.
    if (finishIm->FillAmount() == 0) return FinishTable(Process::DropStars);
    finishIm->SetFillAmount(finishIm->FillAmount() - FuelPerPoint);
    AudioController::PlaySound("counter3");
    // The real score grows, not just the shown one. With 65 of 100 points, a gauge at 0.1 adds
    // about ten and brings the second star.
    UpdateScores(static_cast<float>(++_points));
}

void PlaygroundController::DropStars() {
    // Set before any star starts to fall, as each landing counts it down. With no stars there is
    // no landing, so the table settles at once.
    starsFalling = Stars();
    settled = starsFalling == 0;
    for (int i = 0; i < starsFalling; ++i) {
        // The delays are 0.3, 0.8 and 1.3 seconds, so the third star is down at about 1.5, before
        // a gift lands at about 2.2.
        ElementDown(Vec2{0.85F}, *starsFinish.at(i), 0.3F + 0.5F * static_cast<float>(i),
                    Process::StarLanded);
    }
    AudioController::StopSound("counter3", StreamGroup::FX);
    finishButtons->SetActive(true);
    if (canOpencar) FinishTable(Process::DropGift);
}

void PlaygroundController::ShowGift() {
    constexpr float TurnSeconds = 4;
    Object& gift = WinCar->Child(0);
    gift.SetActive(true);
    // The gift's first two children turn in opposite directions without end, so it must have both.
    for (const auto& [rays, degrees] : {std::pair{0U, 360.0F}, std::pair{1U, -360.0F}}) {
        Tween::Rotate(gift.Child(rays), degrees, TurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever, LoopType::Incremental);
    }
    ElementDown(Vec2{1}, *WinCar, 2, Process::GiftLanded);
}

void PlaygroundController::ElementDown(Vec2 scal, Object& ob, float del, Process proces) {
    const auto land = [this, proces] {
        if (proces == Process::StarLanded) AudioController::PlaySound("pop-up_click", StreamGroup::FX, 0.4F);
        if (proces == Process::GiftLanded) AudioController::PlaySound("tadam4", StreamGroup::FX, 0.8F);
        AudioController::PlaySound("clickonaitem");
        FinishTable(proces);
    };
    Tween::Scale(ob, scal, DropSeconds).SetDelay(del).SetEase(Ease::InCubic);
    // Both tweens share delay, length and ease, but only this one carries the callback, so the
    // next step starts once.
    Tween::LocalMoveZ(ob, 0, DropSeconds).SetDelay(del).SetEase(Ease::InCubic).OnComplete({this, land});
}

void PlaygroundController::UpdateScores(float val) const {
    finishPoints->text = std::to_string(std::lround(val));
}

}  // namespace gameplay
