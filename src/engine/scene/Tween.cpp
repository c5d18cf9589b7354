/*
 * Plays moves, timers and sequences by stepping one shared list of states once a frame. Custom
 * makes a state and lists it; Advance adds the frame's seconds, Show turns them into a loop and an
 * eased fraction, and `apply` sets the value. A sequence passes its time on to its parts instead,
 * which leave the list and run on its clock. Ending a tween only marks it, and the list drops it
 * at the end of a pass.
 */
#include "engine/scene/Tween.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

/// One tween: a move (`begin` and `apply`), a sequence (`parts`), or neither and so a timer.
struct TweenState {
    // `start` counts from the beginning of the sequence's loop and includes the part's own delay.
    // `done` keeps a finished part from completing twice in one loop.
    struct Part {
        std::shared_ptr<TweenState> tween;
        float start = 0;
        bool done = false;
    };

    Ref<Tracked> owner;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Part> parts;
    Action onComplete;

    float duration = 0;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;

    // Scaled seconds so far, delay included.
    double elapsed = 0;
    std::int64_t madeInFrame = 0;
    int loop = 0;
    bool begun = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;

    bool IsActive() const { return !ended && owner; }

    float Total() const {
        return loops == Tween::Forever ? std::numeric_limits<float>::infinity()
                                       : duration * static_cast<float>(loops);
    }

    /// Shows the moment `seconds` after the delay; true when that is the end.
    bool Show(double seconds) {
        constexpr double Slack = 1e-5;  // keeps rounding from adding a frame
        if (!std::exchange(begun, true) && begin) begin();

        // A zero duration finishes at once, even when looping forever, and so never reaches the
        // divisions below.
        const bool finished = seconds + Slack >= Total() || duration <= 0;
        // With a duration of 2 and 3 loops, 5 seconds give loop 2 and fraction 0.5; from 6 on it
        // stays at loop 2 and fraction 1.
        const int nowLoop = finished ? std::max(loops, 1) - 1 : static_cast<int>(seconds / duration);
        const float fraction = finished ? 1 : static_cast<float>(seconds / duration - nowLoop);

        if (apply) {
            // Odd loops of a yoyo mirror the fraction before easing, so the way back retraces the
            // same curve; two loops end on fraction 0.
            const bool backwards = loopType == LoopType::Yoyo && nowLoop % 2 == 1;
            const float lap = loopType == LoopType::Incremental ? static_cast<float>(nowLoop) : 0;
            apply(lap + Evaluate(ease, backwards ? 1 - fraction : fraction));
        } else {
            // A long frame may pass several loops. Each is played to its end first, so that its
            // remaining parts still complete.
            for (; loop < nowLoop; ++loop) {
                ShowParts(std::numeric_limits<float>::infinity());
                Rewind();
            }
            ShowParts(finished ? std::numeric_limits<float>::infinity() : fraction * duration);
        }
        return finished;
    }

    // Goes by index and copies the part, because a callback may append to the sequence and move
    // `parts`. It may also end the sequence, hence the check before each part.
    void ShowParts(float seconds) {
        for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
            const auto [tween, start, done] = parts[i];
            if (done || !tween->owner || seconds < start) continue;
            if (!tween->Show(seconds - start)) return;
            parts[i].done = true;
            tween->onComplete();
        }
    }

    // `begun` stays set in the parts, so a repeated loop starts from the values taken the first
    // time.
    void Rewind() {
        for (Part& part : parts) part.done = false;
    }

    /// By the frame's number and its game and real seconds, which stay the same through the frame.
    void Advance(std::int64_t frame, float delta, float realDelta) {
        // A part is moved by its sequence, and a new tween waits for the next frame, even one made
        // by a callback during this pass.
        if (!IsActive() || paused || inSequence || madeInFrame == frame) return;
        const float seconds = (realTime ? realDelta : delta) * timeScale;
        if (seconds <= 0) return;
        elapsed += seconds;
        // Show runs callbacks that may kill this tween or destroy its owner, so that is checked
        // again before completing.
        if (elapsed < delay || !Show(elapsed - delay) || !IsActive()) return;
        // Marked first, so a Restart or Kill from inside `onComplete` does nothing.
        ended = true;
        onComplete();
    }
};

namespace {

/// Moves every tween once a frame, oldest first.
struct Tweens {
    Tweens() {
        Application::Current().OnPhase(Phase::Tweens, [this] { Advance(); });
    }

    void Advance() {
        const std::int64_t frame = Time::Frame();
        const float delta = Time::Delta();
        const float realDelta = Time::RealDelta();
        // By index, since a callback can add tweens and make `all` reallocate; none is removed
        // until the loop is over.
        for (std::size_t i = 0; i < all.size(); ++i) {
            TweenState& tween = *all[i];
            if (!Guarded([&] { tween.Advance(frame, delta, realDelta); })) tween.ended = true;
        }
        // A part lives on in its sequence's `parts`.
        std::erase_if(all, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
    }

    std::vector<std::shared_ptr<TweenState>> all;
};

// Reads the whole vector at each step and replaces one axis, so tweens of x and y can run on one
// object together. The captured reference holds because the object is also the owner, without
// which the tween no longer runs.
Tween MoveAxis(Object& object, int axis, float end, float duration, Vec3 (Object::*get)() const,
               void (Object::*set)(Vec3)) {
    const auto move = [=, &object](float value) {
        Vec3 position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
    };
    return Tween::To(
        object, [=, &object] { return (object.*get)()[axis]; }, move, end, duration);
}

template <class T>
Tween MoveProperty(Object& object, T end, float duration, T (Object::*get)() const, void (Object::*set)(T)) {
    return Tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, duration);
}

}  // namespace

Tween Tween::Custom(Tracked& owner, float duration, std::function<void()> begin,
                    std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->duration = std::max(duration, 0.0F);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    state->madeInFrame = Time::Frame();
    Service<Tweens>().all.push_back(state);
    return Tween(state);
}

Tween Tween::Move(Object& object, Vec3 end, float duration) {
    return MoveProperty(object, end, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::MoveX(Object& object, float end, float duration) {
    return MoveAxis(object, 0, end, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::MoveY(Object& object, float end, float duration) {
    return MoveAxis(object, 1, end, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::LocalMove(Object& object, Vec3 end, float duration) {
    return MoveProperty(object, end, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::LocalMoveX(Object& object, float end, float duration) {
    return MoveAxis(object, 0, end, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::LocalMoveY(Object& object, float end, float duration) {
    return MoveAxis(object, 1, end, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::LocalMoveZ(Object& object, float end, float duration) {
    return MoveAxis(object, 2, end, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::Scale(Object& object, Vec2 end, float duration) {
    return MoveProperty(object, end, duration, &Object::LocalScale, &Object::SetLocalScale);
}

Tween Tween::Rotate(Object& object, float degrees, float duration) {
    return MoveProperty(object, degrees, duration, &Object::LocalRotation, &Object::SetLocalRotation);
}

// The wait is the duration, not the delay. `call` is kept in `onComplete`, so a later OnComplete
// replaces it.
Tween Tween::After(Tracked& owner, float delay, Action call) {
    return Custom(owner, delay, nullptr, nullptr).OnComplete(std::move(call));
}

Tween Tween::Sequence(Tracked& owner) { return Custom(owner, 0, nullptr, nullptr); }

// The slot is measured once, here, so set the delay and loops of `next` before appending it. In a
// sequence 2 seconds long, a part with a delay of 0.5 and two loops of 1 second starts at 2.5 and
// brings the length to 4.5.
Tween Tween::Append(const Tween& next) const {
    if (!IsActive() || !next.IsActive()) return *this;
    next.state->inSequence = true;
    state->parts.push_back({next.state, state->duration + next.state->delay});
    state->duration += next.state->delay + next.Duration();
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Change([=](TweenState& tween) { tween.duration += seconds; });
}

Tween Tween::AppendCallback(Action call) const {
    return IsActive() ? Append(After(*state->owner, 0, std::move(call))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Change([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([=](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Change([=](TweenState& tween) {
        tween.loops = loops;
        tween.loopType = type;
    });
}

// A scale of 0 or less holds the tween, as Advance ignores steps that are not above zero.
Tween Tween::SetTimeScale(float scale) const {
    return Change([=](TweenState& tween) { tween.timeScale = scale; });
}

Tween Tween::RealTime() const {
    return Change([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::OnComplete(Action call) const {
    return Change([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

bool Tween::IsActive() const { return state && state->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !state->paused; }
float Tween::Duration() const { return state ? state->Total() : 0; }

void Tween::Play() const {
    if (IsActive()) state->paused = false;
}

void Tween::Pause() const {
    if (IsActive()) state->paused = true;
}

// The start value is not taken again. A tween that has begun is shown at its start at once, before
// any delay is waited out again.
void Tween::Restart() const {
    if (!IsActive()) return;
    state->elapsed = 0;
    state->loop = 0;
    state->paused = false;
    state->Rewind();
    if (state->begun) state->Show(0);
}

// A part cannot be ended alone: kill its sequence.
void Tween::Kill() const {
    if (IsActive() && !state->inSequence) state->ended = true;
}

void Tween::PauseAll() {
    for (const auto& tween : Service<Tweens>().all) tween->paused = true;
}

std::vector<Tween> Tween::AllPaused() {
    std::vector<Tween> paused;
    for (const auto& tween : Service<Tweens>().all) {
        if (tween->IsActive() && tween->paused) paused.push_back(Tween(tween));
    }
    return paused;
}

// Only marks them, so a tween's callback may call this while the list is being walked.
void Tween::KillAll() {
    for (const auto& tween : Service<Tweens>().all) tween->ended = true;
}

void Tween::KillAllOf(const Tracked& owner) {
    for (const auto& tween : Service<Tweens>().all) tween->ended |= tween->owner == &owner;
}

void Tween::Reserve(std::size_t tweens) { Service<Tweens>().all.reserve(tweens); }

}  // namespace engine
