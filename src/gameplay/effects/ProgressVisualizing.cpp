/*
 * Fills a row of slots one by one, each by a reward that flies to it. VisualizeProgress takes the
 * next slot and sends the reward; its arrival raises the shared event and starts the slot's fade,
 * and the end of the fade calls the caller back. Start has to come first, since it adds the
 * component that sends the rewards.
 */
#include "gameplay/effects/ProgressVisualizing.h"

#include "engine/core/Service.h"
#include "gameplay/effects/TweenController.h"

namespace MinigameProgressModule {

using engine::Action;

void ProgressItem::Describe(engine::Fields& fields) {
    fields.Required("_starImage", _starImage);
    fields.Required("_fillStarEffect", _fillStarEffect);
}

void ProgressItem::Fill(float fillTime, Action onCompleteCallBack) {
    _starImage->Owner().SetActive(true);
    _fillStarEffect->Owner().SetActive(true);
    Fade(1, fillTime, std::move(onCompleteCallBack));
}

void ProgressItem::Fade(float fade, float fadeTime, Action tweenCallback) {
    // An earlier fade is stopped first, or two tweens would drive the same alpha.
    GameHelpers::TweenController::TweenKill(_fadeTween);
    _fadeTween = _starImage->FadeTo(fade, fadeTime).OnComplete(std::move(tweenCallback));
}

void ProgressItem::FastFade(float fade) {
    // A fade still running would overwrite the alpha set here.
    GameHelpers::TweenController::TweenKill(_fadeTween);
    _starImage->SetAlpha(fade);
}

void ProgressItem::Refresh() {
    FastFade(0);
    _fillStarEffect->Owner().SetActive(false);
    _starImage->Owner().SetActive(false);
}

engine::Event<>& ProgressVisualizing::OnProgressEffectMoveComplete() {
    // A type of its own gives this event its own service slot, apart from other plain `Event<>`
    // services.
    struct Listeners : engine::Event<> {};
    return engine::Service<Listeners>();
}

void ProgressVisualizing::Describe(engine::Fields& fields) {
    fields("_progressItems", _progressItems);
    fields("_fillItemTime", _fillItemTime);
}

void ProgressVisualizing::Start() { _rewardedEffects = Owner().Add<RewardedEffects>(); }

void ProgressVisualizing::SetProgressParameters(std::size_t starsCount) {
    // Slots go from the end, so the numbers of the others stay valid. A count above the number of
    // slots changes nothing.
    while (_progressItems.size() > starsCount) {
        _progressItems.back()->Owner().SetActive(false);
        _progressItems.pop_back();
    }
}

void ProgressVisualizing::VisualizeProgress(engine::Vec3 startPosition, Action onCompleteCallBack,
                                            Action preFillCallBack) {
    // `at` throws before the number moves on, so a call too many changes nothing.
    const engine::Ref<ProgressItem> item = _progressItems.at(_currentProgressItemNumber);
    ++_currentProgressItemNumber;
    // Has to come before the callbacks are built, since they copy the result. With three slots the
    // third call brings the number to 3, and only that reward carries `isLast`, so completion is
    // announced after its own fade.
    CheckProgressComplete();

    // Each flight carries its own slot and callbacks, since several may be under way.
    const Action onFilled{this, [this, done = std::move(onCompleteCallBack), isLast = _isProgressComplete] {
                              done();
                              if (isLast) ProgressComplete();
                          }};
    const Action onArrived{this, [this, item, onFilled, preFill = std::move(preFillCallBack)] {
                               OnProgressEffectMoveComplete().Invoke();
                               item->Fill(_fillItemTime, onFilled);
                               preFill();
                           }};
    _rewardedEffects->CreateRewardedEffect(startPosition, item->GetSelfTransform(), onArrived);
}

void ProgressVisualizing::CheckProgressComplete() {
    if (_currentProgressItemNumber == _progressItems.size()) _isProgressComplete = true;
}

}  // namespace MinigameProgressModule
