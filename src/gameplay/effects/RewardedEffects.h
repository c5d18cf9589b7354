#pragma once

#include <memory>

#include "engine/scene/Tween.h"
#include "gameplay/effects/Pool.h"

namespace MinigameProgressModule {

/// A pooled sprite that flies to a target, calls back and returns to its pool.
class RewardedEffect final : public engine::Component {
public:
    /// `Tween` curves to where the target stood at the start; `Lerp` chases it.
    enum class MoveType { Tween, Lerp };

    void Describe(engine::Fields& fields) override;

    void Initialize(engine::Object& targetPoint, engine::Action onCompleteCallBack);
    float GetRandomSize() const;
    void Disable();

private:
    void Update() override;
    void StartMainMove();
    void StartFlySequence();
    void Arrive();

    MoveType _moveType = MoveType::Tween;
    /// World units a second.
    float _moveSpeed = 8;
    /// Seconds to grow in.
    float _showTime = 0.2F;
    float _minStartSize = 1;
    float _maxStartSize = 1;
    engine::Ease _moveEase = engine::Ease::InQuad;
    engine::Ease _scaleEase = engine::Ease::Linear;
    float _minDistanceToMoveComplete = 0.3F;

    bool _mainMoveIsVertical = false;
    engine::Tween _mainMoveTween;
    engine::Tween _secondMoveTween;
    engine::Tween _flySequence;
    float flightSeconds = 0;
    engine::Ref<engine::Object> _targetPoint;
    engine::Action OnCompleteCallback;
};

/// Sends rewards from the pool "RewardedEffects" on their way.
class RewardedEffects final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_defaultTargetPoint", _defaultTargetPoint); }
    void Start() override;

    /// With no sprite to be had, it calls back at once.
    void CreateRewardedEffect(engine::Vec3 startPosition, engine::Object& targetPoint,
                              engine::Action onCompleteCallBack);
    void CreateRewardedEffect(engine::Vec3 startPosition, engine::Action onCompleteCallBack);

private:
    engine::Ref<engine::Object> _defaultTargetPoint;
    std::shared_ptr<gameplay::Pool> _effectsPool;
};

}  // namespace MinigameProgressModule
