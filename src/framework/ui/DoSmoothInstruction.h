#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

/// Steps a float or a vector to its target at an even rate, once a frame.
///
///     StartRoutine(DoSmoothInstruction<float>(0, 1, 0.5F, show).SetUnscaleTime(true).AsRoutine());
template <class T>
class DoSmoothInstruction final : public engine::Steps {
public:
    DoSmoothInstruction(T current, T target, float duration, engine::Delegate<T> change)
        : current(duration > 0 ? current : target),
          target(target),
          multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
          change(std::move(change)) {}

    DoSmoothInstruction& SetUnscaleTime(bool unscale) {
        unscaledTime = unscale;
        return *this;
    }

    DoSmoothInstruction& OnComplete(engine::Action action) {
        complete.Add(std::move(action));
        return *this;
    }

    DoSmoothInstruction& From() {
        std::swap(current, target);
        return *this;
    }

    engine::Routine AsRoutine() const { return std::make_shared<DoSmoothInstruction>(*this); }

    bool MoveNext() override {
        const float seconds = unscaledTime ? engine::Time::RealDelta() : engine::Time::Delta();
        current = engine::MoveTowards(current, target, multiplier * seconds);
        change(current);
        if (current != target) return true;
        complete.Invoke();
        return false;
    }

private:
    T current;
    T target;
    float multiplier;
    engine::Delegate<T> change;
    bool unscaledTime = false;
    engine::Event<> complete;
};

/// Turns its object by the same angle at every frame, paused or not.
class EndlessRotation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("speed", speed); }

    /// Degrees per frame.
    float speed = 1;

private:
    void Update() override { Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + speed, 360.0F)); }
};

}  // namespace ZUB
