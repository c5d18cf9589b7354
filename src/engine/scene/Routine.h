#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

class Component;
class Routine;
class Wait;
struct RoutineRun;

/// Work done a step at a time. Coroutines returning `Routine` are the usual kind; classes may be another.
class Steps {
public:
    virtual ~Steps() = default;

    /// Runs one step; false when there is nothing more to wait for.
    virtual bool MoveNext() = 0;
    /// What to wait for before the next step: by default, the next frame.
    virtual Wait Current() const;
    virtual void Reset() {}
};

/// A routine that has been started. An empty handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run(std::move(run)) {}

    /// Whether it names a routine at all, running or not.
    explicit operator bool() const { return run != nullptr; }
    bool IsRunning() const;
    /// It ended by throwing.
    bool Failed() const;
    void Stop() const;

private:
    std::shared_ptr<RoutineRun> run;
};

/// What a routine hands out between steps: `co_yield Wait::Seconds(1);`
class Wait {
public:
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Nested, Other };

    static Wait NextFrame() { return {Kind::NextFrame}; }
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    /// Runs another routine to its end, starting at once. One that ends in its first step takes a frame, and
    /// one that throws ends the outer routine too.
    Wait(const Routine& routine);
    template <std::derived_from<Steps> T>
    Wait(std::shared_ptr<T> steps) : kind(Kind::Nested), nested(std::move(steps)) {}
    /// Waits for a routine that runs elsewhere, however it ends.
    Wait(RoutineHandle routine) : kind(Kind::Other), other(std::move(routine)) {}

    Kind kind;
    float seconds = 0;
    std::shared_ptr<Steps> nested;
    RoutineHandle other;

private:
    Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
};

/// Steps not yet started, for `Component::StartRoutine`. A coroutine outlives its call: it takes its
/// parameters by value and is never a capturing lambda.
class Routine {
public:
    struct promise_type {
        Routine get_return_object();
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait wait) {
            current = std::move(wait);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait current = Wait::NextFrame();
        std::exception_ptr failure;
    };

    template <std::derived_from<Steps> T>
    Routine(std::shared_ptr<T> steps) : steps(std::move(steps)) {}

    const std::shared_ptr<Steps>& GetSteps() const { return steps; }

private:
    std::shared_ptr<Steps> steps;
};

}  // namespace engine
