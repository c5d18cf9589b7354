#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a value moving over time, or to a sequence of such moves. It plays from the next frame,
/// takes its start value when it first moves, and ends with its owner. An empty or ended handle does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Moves a float, vector or colour from what `get` returns to `end`.
    template <class T, class Get, class Set>
    static Tween To(Tracked& owner, Get get, Set set, T end, float duration) {
        const auto start = std::make_shared<T>();
        return Custom(
            owner, duration, [=] { *start = get(); },
            [=](float fraction) { set(fraction == 1 ? end : Lerp(*start, end, fraction)); });
    }

    /// The same for a member of `owner`.
    template <class T>
    static Tween Field(Tracked& owner, T& field, std::type_identity_t<T> end, float duration) {
        return To(
            owner, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
    }

    static Tween Move(Object& object, Vec3 end, float duration);
    static Tween MoveX(Object& object, float end, float duration);
    static Tween MoveY(Object& object, float end, float duration);
    static Tween LocalMove(Object& object, Vec3 end, float duration);
    static Tween LocalMoveX(Object& object, float end, float duration);
    static Tween LocalMoveY(Object& object, float end, float duration);
    static Tween LocalMoveZ(Object& object, float end, float duration);
    static Tween Scale(Object& object, Vec2 end, float duration);
    static Tween Scale(Object& object, float end, float duration) {
        return Scale(object, Vec2{end}, duration);
    }
    /// To exactly that local angle, however many turns away it is.
    static Tween Rotate(Object& object, float degrees, float duration);

    /// A timer, on game time unless `RealTime` follows. It is held and killed with all other tweens.
    static Tween After(Tracked& owner, float delay, Action call);

    /// An empty sequence. A tween added to it is played, paused and killed with it. Its loops restart.
    static Tween Sequence(Tracked& owner);
    Tween Append(const Tween& next) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action call) const;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as one.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    Tween RealTime() const;
    Tween OnComplete(Action call) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of all its loops, without the delay.
    float Duration() const;

    void Play() const;
    void Pause() const;
    /// From the start, delay included.
    void Restart() const;
    /// Stops it where it is, without completing it.
    void Kill() const;

    static void PauseAll();
    static std::vector<Tween> AllPaused();
    static void KillAll();
    static void KillAllOf(const Tracked& owner);
    /// A hint only: no tween is ever dropped.
    static void Reserve(std::size_t tweens);

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    /// `begin` takes the start value; `apply` shows an eased fraction of the way.
    static Tween Custom(Tracked& owner, float duration, std::function<void()> begin,
                        std::function<void(float)> apply);

    template <class F>
    Tween Change(F change) const {
        if (IsActive()) change(*state);
        return *this;
    }

    std::shared_ptr<TweenState> state;
};

}  // namespace engine
