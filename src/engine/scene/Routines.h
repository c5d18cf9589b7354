#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

/// One started routine, and what it waits for.
struct RoutineRun {
    Ref<Component> owner;
    /// The routine, then those nested in it. Kept until the frame ends: a routine may stop itself.
    std::vector<std::shared_ptr<Steps>> stack;
    Wait wait = Wait::NextFrame();
    double due = 0;
    std::int64_t waitingSince = 0;
    bool ended = false;
    bool failed = false;
};

/// Steps every started routine, in the order they were started.
class Routines {
public:
    RoutineHandle Start(Component& owner, const Routine& routine);
    /// All of the owner's when `steps` is null.
    void Stop(const Component& owner, const Steps* steps);

    void AfterFixedStep();
    void AfterUpdate();
    void AtEndOfFrame();
    void Clear();

private:
    template <class IsDue>
    void Resume(IsDue isDue);
    void Sweep();

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
