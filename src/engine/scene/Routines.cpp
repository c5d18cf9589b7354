/*
 * Runs routines as stacks of steps, with a nested routine on top of the one that waits for it.
 * Start takes the first step at once; after that AfterFixedStep, AfterUpdate and AtEndOfFrame each
 * resume the runs whose kind of wait they serve. Stopping or failing only marks a run as ended.
 * Sweep later frees its steps, so a routine can stop itself while its own code is running.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Keeps rounding from adding a frame to a wait of a whole number of frames.
constexpr double Slack = 1e-5;

// Sole owner of the coroutine's frame, hence no copies. The frame stays suspended at its end, so
// `done` and the promise can still be read until the destructor destroys it.
class Coroutine final : public Steps {
public:
    using Handle = std::coroutine_handle<Routine::promise_type>;

    explicit Coroutine(Handle handle) : handle(handle) {}
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() override { handle.destroy(); }

    bool MoveNext() override {
        // Resuming a finished coroutine is undefined behaviour.
        if (handle.done()) return false;
        handle.resume();
        // The promise caught the exception inside the coroutine; throwing it again here lets Step
        // see it.
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
        return !handle.done();
    }

    Wait Current() const override { return handle.promise().current; }

private:
    Handle handle;
};

void BeginWait(RoutineRun& run, Wait wait) {
    // A wait of 1 second begun at 10 is due at 9.99999 + 1. Real time has its own clock, so
    // IsDueAfterUpdate must compare with the same one.
    run.due = (wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now()) + wait.seconds - Slack;
    run.waitingSince = Time::Frame();
    run.wait = std::move(wait);
}

void StepUntilWait(RoutineRun& run) {
    bool justNested = false;
    while (!run.ended) {
        Steps& steps = *run.stack.back();
        if (!steps.MoveNext()) {
            run.stack.pop_back();
            // Adds to the flag instead of assigning it, so that a stop made during the step is
            // kept.
            run.ended |= run.stack.empty();
            // A nested routine that ends in the step it was started in still costs a frame. One
            // that ends in a later call lets the outer routine go on at once.
            if (justNested) return BeginWait(run, Wait::NextFrame());
            continue;
        }
        Wait wait = steps.Current();
        if (wait.kind != Wait::Kind::Nested) return BeginWait(run, std::move(wait));
        run.stack.push_back(std::move(wait.nested));
        justNested = true;
    }
}

void Step(RoutineRun& run) {
    // An exception ends the whole stack, not just the nested routine that threw it.
    if (!Guarded([&] { StepUntilWait(run); })) run.ended = run.failed = true;
}

bool IsDueAfterUpdate(const RoutineRun& run) {
    // A wait begun in this frame is not over in it, even one of zero seconds.
    if (run.waitingSince == Time::Frame()) return false;
    switch (run.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return Time::Now() >= run.due;
        case Wait::Kind::RealSeconds: return Time::Real() >= run.due;
        case Wait::Kind::Other: return !run.wait.other.IsRunning();
        // Fixed steps and the end of the frame have their own calls, and a nested routine is
        // pushed on the stack instead of being waited for.
        default: return false;
    }
}

}  // namespace

Wait Steps::Current() const { return Wait::NextFrame(); }

Wait::Wait(const Routine& routine) : Wait(routine.GetSteps()) {}

Routine Routine::promise_type::get_return_object() {
    return std::make_shared<Coroutine>(Coroutine::Handle::from_promise(*this));
}

bool RoutineHandle::IsRunning() const { return run && !run->ended; }
bool RoutineHandle::Failed() const { return run && run->failed; }

void RoutineHandle::Stop() const {
    if (run) run->ended = true;
}

RoutineHandle Routines::Start(Component& owner, const Routine& routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->owner = owner;
    run->stack.push_back(routine.GetSteps());
    // Listed before its first step, so that Stop can already find it during that step.
    runs.push_back(run);
    Step(*run);
    return RoutineHandle(run);
}

void Routines::Stop(const Component& owner, const Steps* steps) {
    for (const auto& run : runs) {
        // `ended` is tested first because an ended run may have an empty stack. Only the outermost
        // steps are compared, so a nested routine cannot be stopped by itself.
        if (!run->ended && run->owner == &owner && (!steps || run->stack.front().get() == steps)) {
            run->ended = true;
        }
    }
}

template <class IsDue>
void Routines::Resume(IsDue isDue) {
    // Those started meanwhile have had their step.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // Refers to the run and not to its slot in the vector, which may move when a step starts
        // another routine.
        RoutineRun& run = *runs[i];
        if (!run.ended && isDue(run)) Step(run);
    }
}

void Routines::AfterFixedStep() {
    Resume([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::FixedStep; });
}

void Routines::AfterUpdate() { Resume(IsDueAfterUpdate); }

void Routines::AtEndOfFrame() {
    Resume([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
    Sweep();
}

void Routines::Clear() {
    for (const auto& run : runs) run->ended = true;
    Sweep();
}

void Routines::Sweep() {
    // A handle may outlive its routine, but must not keep the routine's locals alive.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (!run.ended) continue;
        run.stack.clear();
        run.wait = Wait::NextFrame();
    }
    // A run that ended during the loop, after its turn, still has its stack and waits for the next
    // sweep.
    std::erase_if(runs, [](const auto& run) { return run->stack.empty(); });
}

}  // namespace engine
