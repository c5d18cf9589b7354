#pragma once

#include "engine/core/Delegate.h"
#include "framework/services/AgentObject.h"

namespace ZUB {

/// Hosts routines: on the persistent agent, or on an object that goes with the current scene.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    class ForThisScene final : public engine::Component {};

    /// Waits for something and calls back, once or again and again.
    class Wait final : public engine::Steps {
    public:
        Wait(engine::Wait instruction, engine::Action callback, bool repeating);
        Wait(float delay, engine::Action callback, bool repeating, bool realtime);

        bool MoveNext() override;
        engine::Wait Current() const override { return instruction; }
        void Reset() override;

    private:
        void ResetInstruction() const;

        engine::Wait instruction;
        engine::Action callback;
        bool repeating;
        bool callAction = false;
    };

    /// Lasts some real time from when it is made or reset.
    class WaitRealtime final : public engine::Steps {
    public:
        explicit WaitRealtime(float time) : delay(time) { Reset(); }

        bool MoveNext() override;
        void Reset() override;

    private:
        float delay;
        double waitTime = 0;
    };

    static engine::RoutineHandle Start(const engine::Routine& routine, bool bindOnScene = false);
    static engine::RoutineHandle Start(const engine::Wait& instruction, const engine::Action& callback,
                                       bool bindOnScene = true, bool repeating = false);
    static engine::RoutineHandle StartOnScene(const engine::Routine& routine) { return Start(routine, true); }
    static engine::Routine InstructionCallback(const engine::Wait& instruction,
                                               const engine::Action& callback, bool repeating);

    static void Stop(const engine::RoutineHandle& handle) { handle.Stop(); }
    static void Stop(const engine::Routine& routine);
    static void StopAllOnScene();

    using engine::Component::Start;
};

/// Timed calls. Those that are not `undestroyable` end with the current scene.
struct DelayedCallHandler {
    /// On real time.
    static engine::RoutineHandle DelayedCall(const engine::Action& callback, float t,
                                             bool undestroyable = true);
    /// A time shorter than a frame means the next frame, and gives an empty handle.
    static engine::RoutineHandle Invoke(const engine::Action& callback, float time, bool realtime = false,
                                        bool undestroyable = false);
    static engine::RoutineHandle InvokeRepeating(const engine::Action& callback, float repeat_rate,
                                                 bool realtime = false, bool undestroyable = false);
};

}  // namespace ZUB
