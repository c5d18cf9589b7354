/*
 * Turns the points of a run into the fill of three stars and sends rewards to the star being
 * earned. CallExplosion does the work on events from the level, barrels and cars, and reaches the
 * panel through FillStars::instance, which Awake must have set before. The two share _targetStar:
 * CheckStar moves it on as points come in, and ActionStar reads it.
 */
#include "gameplay/hud/StarMeter.h"

#include "audio/AudioController.h"
#include "engine/core/Service.h"
#include "gameplay/effects/RewardedEffects.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/props/Barrel.h"
#include "gameplay/props/CrashCar.h"

namespace gameplay {

using namespace engine;

namespace {

/// Each star fills between two of these per cents of the level's points.
constexpr std::array StarsLimit{0, 50, 70, 90};

}  // namespace

Ref<FillStars>& FillStars::instance() { return Service<Ref<FillStars>>(); }

void FillStars::Describe(Fields& fields) {
    fields.Required("m_Group", m_Group);
    // The order matters: stars[i] fills between StarsLimit[i] and StarsLimit[i + 1].
    fields.Required("m_Star1", stars[0]);
    fields.Required("m_Star2", stars[1]);
    fields.Required("m_Star3", stars[2]);
    fields.Required("_targetStar", _targetStar);
}

void FillStars::OnEnable() {
    PlaygroundController::StartGame().Add({this, &FillStars::panelActive});
    PlaygroundController::OnGameOv().Add({this, &FillStars::panelDisActive});
}

void FillStars::OnDisable() {
    PlaygroundController::StartGame().Remove({this, &FillStars::panelActive});
    PlaygroundController::OnGameOv().Remove({this, &FillStars::panelDisActive});
}

void CallExplosion::OnEnable() {
    PlaygroundController::OnPointsUpdate().Add({this, &CallExplosion::CheckStar});
    Barrel::OnExplosion().Add({this, &CallExplosion::ActionStar});
    CrashCar::crashCar().Add({this, &CallExplosion::ActionStar});
}

void CallExplosion::OnDisable() {
    PlaygroundController::OnPointsUpdate().Remove({this, &CallExplosion::CheckStar});
    Barrel::OnExplosion().Remove({this, &CallExplosion::ActionStar});
    CrashCar::crashCar().Remove({this, &CallExplosion::ActionStar});
}

void CallExplosion::CheckStar(int points) {
    FillStars& meter = *FillStars::instance();
    const int _maxCoin = PlaygroundController::Instance()->MaxCoin();
    // A level without points counts as complete, which also avoids a division by zero.
    const float share = _maxCoin == 0 ? 100 : static_cast<float>(points * 100) / static_cast<float>(_maxCoin);
    const auto percent = static_cast<int>(share);
    for (std::size_t i = 0; i < meter.stars.size(); ++i) {
        Image& star = *meter.stars[i];
        const int from = StarsLimit[i];
        const int to = StarsLimit[i + 1];
        // With 60 of 100 points the first star gets 60 / 50, the second 10 / 20 and the third -10
        // / 20. The test for 1 below counts on the image keeping its fill between 0 and 1.
        star.SetFillAmount((share - static_cast<float>(from)) / static_cast<float>(to - from));
        // At 60 per cent this picks the second star. Exactly on a limit, such as 50, no star
        // matches and the earlier target stays. Past 90 the third star remains the target.
        if (percent > from && (percent < to || to == StarsLimit.back())) meter._targetStar = star.Owner();
        // The exchange is reached only by a full star, so its burst is switched on once, however
        // many points follow.
        if (star.FillAmount() == 1 && !std::exchange(burstShown[i], true))
            star.Owner().Parent()->Child(0).SetActive(true);
    }
}

void CallExplosion::ActionStar(Object& transformObject) {
    Owner().Require<MinigameProgressModule::RewardedEffects>().CreateRewardedEffect(
        transformObject.Position(), *FillStars::instance()->_targetStar,
        {this, [] { audio::AudioController::PlaySound("counter1"); }});
}

void ProgressPanelWithEffect::Describe(Fields& fields) {
    fields.Required("_progressImage", _progressImage);
    fields.Required("_effectTransform", _effectTransform);
    fields.Required("_startEffectPosition", _startEffectPosition);
    fields.Required("_targetEffectPosition", _targetEffectPosition);
}

void ProgressPanelWithEffect::SetFillAmount(float fillAmount) const {
    _progressImage->SetFillAmount(fillAmount);
    const Vec2 start = _startEffectPosition->Position();
    // The fill is read back from the image, so the marker follows what is drawn. From x 10 to x
    // 110, a fill of 0.25 puts it at 35.
    _effectTransform->SetPosition(
        Vec2{Lerp(start.x, _targetEffectPosition->Position().x, _progressImage->FillAmount()), start.y});
}

}  // namespace gameplay
