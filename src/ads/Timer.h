#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"
#include "framework/services/CoroutineHandler.h"

namespace ZUB::ADS {

/// The ads' timers run on real time, through pauses and scene changes.
inline engine::RoutineHandle CallAfter(float seconds, const engine::Action& action) {
    return DelayedCallHandler::Invoke(action, seconds, /*realtime=*/true, /*undestroyable=*/true);
}

inline engine::RoutineHandle CallEvery(float seconds, const engine::Action& action) {
    return DelayedCallHandler::InvokeRepeating(action, seconds, /*realtime=*/true, /*undestroyable=*/true);
}

inline void Cancel(engine::RoutineHandle& timer) { std::exchange(timer, {}).Stop(); }

}  // namespace ZUB::ADS
