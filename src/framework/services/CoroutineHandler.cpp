/*
 * Runs routines on one of two hosts and builds timers and delayed calls on top of them. A timer is
 * a Wait: the host steps it, waits for its instruction, then steps it again to run the callback.
 * Real-time delays are nested steps with a deadline of their own, while the others use the
 * engine's wait in seconds. Delays shorter than a frame skip the routines and go to the
 * NextFrameCall queue.
 */
#include "framework/services/CoroutineHandler.h"

#include "engine/core/Time.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

// The reference turns null when the scene takes the object with it, and Start then makes a new
// one.
struct SceneHost {
    Ref<CoroutineHandler::ForThisScene> coroutinesOnScene;
};

RoutineHandle StartTimer(const Action& callback, float time, bool repeating, bool realtime,
                         bool undestroyable) {
    // The flag is inverted, since Start asks whether to bind to the scene.
    return CoroutineHandler::Start(
        std::make_shared<CoroutineHandler::Wait>(time, callback, repeating, realtime), !undestroyable);
}

void RequireCallback(const Action& callback) {
    if (callback == nullptr) throw std::invalid_argument("callback");
}

}  // namespace

CoroutineHandler::Wait::Wait(engine::Wait instruction, Action callback, bool repeating)
    : instruction(std::move(instruction)), callback(std::move(callback)), repeating(repeating) {}

CoroutineHandler::Wait::Wait(float delay, Action callback, bool repeating, bool realtime)
    : Wait(realtime ? engine::Wait(std::make_shared<WaitRealtime>(delay)) : engine::Wait::Seconds(delay),
           std::move(callback), repeating) {}

// The first step only hands out the instruction, and later steps run the callback. With a
// repeating 2 second wait, step one returns true, step two comes after 2 seconds, calls back and
// returns true for another wait. The flag stays true from then on, so each later step calls back
// too.
bool CoroutineHandler::Wait::MoveNext() {
    if (!std::exchange(callAction, true)) return true;
    Utils::Try("CoroutineHandler", callback);
    // The result of the call is ignored, so a failing callback does not end a repeating wait, but
    // an empty one does.
    if (!repeating || !callback) return false;
    ResetInstruction();
    return true;
}

void CoroutineHandler::Wait::ResetInstruction() const {
    // A nested WaitRealtime keeps a fixed deadline. Unless it is moved forward, a repeating wait
    // would find it already past and call back without a pause.
    if (instruction.nested) instruction.nested->Reset();
}

void CoroutineHandler::Wait::Reset() {
    ResetInstruction();
    callAction = false;
}

bool CoroutineHandler::WaitRealtime::MoveNext() { return Time::Real() < waitTime; }
void CoroutineHandler::WaitRealtime::Reset() { waitTime = Time::Real() + delay; }

RoutineHandle CoroutineHandler::Start(const Routine& routine, bool bindOnScene) {
    if (!bindOnScene) return CheckAgent().StartRoutine(routine);
    // Held by reference, so that a newly made host is stored for the next caller.
    auto& host = Service<SceneHost>().coroutinesOnScene;
    if (!host) host = Object::Create("CoroutineOnScene").Add<ForThisScene>();
    return host->StartRoutine(routine);
}

RoutineHandle CoroutineHandler::Start(const engine::Wait& instruction, const Action& callback,
                                      bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(instruction, callback, repeating), bindOnScene);
}

Routine CoroutineHandler::InstructionCallback(const engine::Wait& instruction, const Action& callback,
                                              bool repeating) {
    return std::make_shared<Wait>(instruction, callback, repeating);
}

void CoroutineHandler::Stop(const Routine& routine) {
    // The routine may run on either host, so both are asked. Neither is created just to stop
    // something.
    if (agent()) agent()->StopRoutine(routine);
    if (const auto& host = Service<SceneHost>().coroutinesOnScene) host->StopRoutine(routine);
}

void CoroutineHandler::StopAllOnScene() {
    if (const auto& host = Service<SceneHost>().coroutinesOnScene) host->StopAllRoutines();
}

RoutineHandle DelayedCallHandler::DelayedCall(const Action& callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Wait::RealSeconds(t), callback, !undestroyable);
}

RoutineHandle DelayedCallHandler::Invoke(const Action& callback, float time, bool realtime,
                                         bool undestroyable) {
    RequireCallback(callback);
    // With a frame of 0.016 seconds, a delay of 0.02 starts a timer and one of 0.01 goes to the
    // queue.
    if (time >= Time::Delta()) return StartTimer(callback, time, false, realtime, undestroyable);
    NextFrameCall::Add(callback);
    return {};
}

RoutineHandle DelayedCallHandler::InvokeRepeating(const Action& callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    // Negative rates are refused as well as zero.
    if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
    return StartTimer(callback, repeat_rate, true, realtime, undestroyable);
}

}  // namespace ZUB
