#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "framework/services/AgentObject.h"

namespace ZUB {

/// Runs actions on the main thread at the next frame, in order. The one way in for other threads.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(const engine::Action& action);
    /// Unless an equal action is queued.
    static void AddOneTimeCall(const engine::Action& action);
    static bool Contains(const engine::Action& action);

    /// Any number of requests in a frame make one save of the preferences.
    static void SavePrefs();

    /// Before everything that may queue for the frame after.
    int Order() const override { return -10000; }

private:
    /// True, with an error, for an action that is not there.
    static bool HandleEditor(const engine::Action& action);
    static void Queue(const engine::Action& action, bool once);

    void Update() override;

    std::vector<engine::Action> buffer;
};

struct MainThreadDispatcher {
    static void Enqueue(const engine::Action& action) { NextFrameCall::Add(action); }
};

}  // namespace ZUB
