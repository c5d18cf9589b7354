/*
 * Flies pooled sprites to a target and reports their arrival. RewardedEffects looks the pool up in
 * Start, takes an inactive copy, gives it the target and callback, and switches it on. The copy
 * then either chases the target in Update or follows one tween for each axis. Both ways end in
 * Arrive, which calls back and switches the copy off, and that returns it to the pool.
 */
#include "gameplay/effects/RewardedEffects.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/effects/PoolManager.h"
#include "gameplay/effects/TweenController.h"

namespace MinigameProgressModule {

using engine::Tween;
using engine::Vec2;
namespace TweenController = GameHelpers::TweenController;

void RewardedEffect::Describe(engine::Fields& fields) {
    fields("_moveType", _moveType);
    fields("_moveSpeed", _moveSpeed);
    fields("_showTime", _showTime);
    fields("_minStartSize", _minStartSize);
    fields("_maxStartSize", _maxStartSize);
    fields("_moveEase", _moveEase);
    fields("_scaleEase", _scaleEase);
    fields("_minDistanceToMoveComplete", _minDistanceToMoveComplete);
}

void RewardedEffect::Initialize(engine::Object& targetPoint, engine::Action onCompleteCallBack) {
    Owner().SetLocalScale({0, 0});
    OnCompleteCallback = std::move(onCompleteCallBack);
    _targetPoint = targetPoint;
    if (_moveType == MoveType::Lerp) {
        Tween::Scale(Owner(), GetRandomSize(), _showTime).SetEase(_scaleEase);
        return;
    }
    // This sets the direction and the flight time that `StartFlySequence` uses, so it has to come
    // first.
    StartMainMove();
    Tween::After(*this, engine::Time::Delta(), {this, &RewardedEffect::StartFlySequence});
}

float RewardedEffect::GetRandomSize() const { return engine::Random::Range(_minStartSize, _maxStartSize); }

void RewardedEffect::StartMainMove() {
    TweenController::TweenKill(_mainMoveTween);
    const Vec2 target = _targetPoint->Position();
    const Vec2 way = target - Vec2(Owner().Position());
    _mainMoveIsVertical = std::abs(way.x) < std::abs(way.y);
    // The longer axis sets the time: a way of (3, -8) at speed 8 is vertical and takes 1 second.
    // On a tie the main move is horizontal.
    flightSeconds = std::max(std::abs(way.x), std::abs(way.y)) / _moveSpeed;
    _mainMoveTween = _mainMoveIsVertical ? Tween::MoveY(Owner(), target.y, flightSeconds)
                                         : Tween::MoveX(Owner(), target.x, flightSeconds);
    _mainMoveTween.SetEase(engine::Ease::Linear);
}

void RewardedEffect::StartFlySequence() {
    TweenController::SequenceKill(_flySequence);
    const Vec2 target = _targetPoint->Position();
    // The shorter axis takes the same time but its own ease, and that bends the path: with
    // `InQuad`, at half time the main move is halfway and this one has covered a quarter.
    _secondMoveTween = _mainMoveIsVertical ? Tween::MoveX(Owner(), target.x, flightSeconds)
                                           : Tween::MoveY(Owner(), target.y, flightSeconds);
    _secondMoveTween.SetEase(_moveEase);
    // Arrival hangs on this sequence, not on the moves. A flight of 1 second with a `_showTime` of
    // 0.2 grows for 0.2 and shrinks for 0.8; if the flight is shorter than `_showTime`, the
    // shrinking takes no time and arrival waits for the growth to end.
    _flySequence =
        Tween::Sequence(*this)
            .Append(Tween::Scale(Owner(), GetRandomSize(), _showTime).SetEase(_scaleEase))
            .Append(Tween::Scale(Owner(), 0, std::max(flightSeconds - _showTime, 0.0F)).SetEase(_scaleEase))
            .AppendCallback({this, &RewardedEffect::Arrive});
}

void RewardedEffect::Update() {
    if (_moveType != MoveType::Lerp || !_targetPoint) return;
    const Vec2 target = _targetPoint->Position();
    const Vec2 position =
        engine::MoveTowards(Vec2(Owner().Position()), target, _moveSpeed * engine::Time::Delta());
    Owner().SetPosition(position);
    if (engine::Length(target - position) <= _minDistanceToMoveComplete) Arrive();
}

void RewardedEffect::Arrive() {
    // Emptied first, so that `Update` can't arrive a second time.
    _targetPoint = nullptr;
    // The sprite is still switched on here, so a callback that asks the pool for another one is
    // not given this one.
    OnCompleteCallback();
    Disable();
}

void RewardedEffect::Disable() {
    // The next flight may begin within this frame.
    Tween::KillAllOf(Owner());
    Owner().SetActive(false);
}

void RewardedEffects::Start() { _effectsPool = gameplay::PoolManager::GetPoolByName("RewardedEffects"); }

void RewardedEffects::CreateRewardedEffect(engine::Vec3 startPosition, engine::Object& targetPoint,
                                           engine::Action onCompleteCallBack) {
    // Asked for inactive, so that the scale, target and callback are set before it is switched on
    // below.
    engine::Object* copy = _effectsPool ? _effectsPool->GetPooledObject(startPosition, false) : nullptr;
    if (!copy) {
        // Without a sprite the caller's sequence still goes on, only without the flight.
        onCompleteCallBack();
        return;
    }
    copy->Require<RewardedEffect>().Initialize(targetPoint, std::move(onCompleteCallBack));
    copy->SetActive(true);
}

void RewardedEffects::CreateRewardedEffect(engine::Vec3 startPosition, engine::Action onCompleteCallBack) {
    // Needs `_defaultTargetPoint` to be set.
    CreateRewardedEffect(startPosition, *_defaultTargetPoint, std::move(onCompleteCallBack));
}

}  // namespace MinigameProgressModule
