#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Graphics.h"
#include "gameplay/effects/RewardedEffects.h"

namespace MinigameProgressModule {

/// One slot of a star-progress bar.
class ProgressItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the star and its effect, and fades the star in.
    void Fill(float fillTime, engine::Action onCompleteCallBack);
    void Fade(float fade, float fadeTime, engine::Action tweenCallback);
    void FastFade(float fade);
    /// Empties the slot.
    void Refresh();
    engine::Object& GetSelfTransform() const { return _starImage->Owner(); }

private:
    engine::Ref<engine::Image> _starImage;
    engine::Ref<engine::ParticleSystem> _fillStarEffect;
    engine::Tween _fadeTween;
};

/// A bar of star slots: each step sends a reward to the next slot, which fills when it arrives.
class ProgressVisualizing final : public engine::Component {
public:
    /// Raised when a reward reaches its slot.
    static engine::Event<>& OnProgressEffectMoveComplete();

    void Describe(engine::Fields& fields) override;
    void Start() override;

    /// Keeps the first `starsCount` slots and hides the rest.
    void SetProgressParameters(std::size_t starsCount);
    /// `preFillCallBack` runs when the reward arrives, `onCompleteCallBack` when its slot is full. Throws
    /// when no slot is left.
    void VisualizeProgress(engine::Vec3 startPosition, engine::Action onCompleteCallBack,
                           engine::Action preFillCallBack);
    void CheckProgressComplete();
    void ProgressComplete() const { OnProgressComplete.Invoke(); }

    engine::Event<> OnProgressComplete;

private:
    std::vector<engine::Ref<ProgressItem>> _progressItems;
    float _fillItemTime = 0.3F;
    engine::Ref<RewardedEffects> _rewardedEffects;
    std::size_t _currentProgressItemNumber = 0;
    bool _isProgressComplete = false;
};

}  // namespace MinigameProgressModule
