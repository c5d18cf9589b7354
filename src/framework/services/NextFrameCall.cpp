/*
 * Collects actions from any thread in a shared queue and runs them in the agent's Update. Queue
 * adds under the lock and makes sure that an agent exists, and Update takes the whole batch and
 * runs it with the lock released.
 */
#include "framework/services/NextFrameCall.h"

#include "engine/core/Application.h"
#include "engine/device/Preferences.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

struct CallQueue {
    std::mutex mutex;
    std::vector<Action> queue;
    /// Lets an idle frame pass without the lock.
    std::atomic<bool> pending = false;
};

}  // namespace

bool NextFrameCall::HandleEditor(const Action& action) {
    if (action == nullptr) Log::Error("NextFrameCall Add empty Action");
    return action == nullptr;
}

void NextFrameCall::Queue(const Action& action, bool once) {
    if (HandleEditor(action)) return;
    auto& calls = Service<CallQueue>();
    {
        const std::scoped_lock lock(calls.mutex);
        // Checked under the same lock as the insertion, so two threads cannot both add an equal
        // action.
        if (once && std::ranges::count(calls.queue, action) > 0) return;
        calls.queue.push_back(action);
        calls.pending = true;
    }
    // The agent is made on the main thread, so other threads post the request. The action is
    // already queued by then and waits for the agent's first Update.
    const auto checkAgent = [] { Utils::Try("NextFrameCall", [] { CheckAgent(); }); };
    if (Application::Current().OnMainThread()) {
        checkAgent();
    } else {
        Application::Current().Post(checkAgent);
    }
}

void NextFrameCall::Add(const Action& action) { Queue(action, false); }
void NextFrameCall::AddOneTimeCall(const Action& action) { Queue(action, true); }
void NextFrameCall::SavePrefs() { AddOneTimeCall(&Preferences::Save); }

bool NextFrameCall::Contains(const Action& action) {
    auto& calls = Service<CallQueue>();
    const std::scoped_lock lock(calls.mutex);
    return std::ranges::count(calls.queue, action) > 0;
}

void NextFrameCall::Update() {
    auto& calls = Service<CallQueue>();
    if (!calls.pending) return;
    {
        const std::scoped_lock lock(calls.mutex);
        // The swap leaves the queue empty, so actions added by the running batch wait for the next
        // frame, and they can take the lock without a deadlock. It relies on the buffer having
        // been cleared after the last batch.
        buffer.swap(calls.queue);
        calls.pending = false;
    }
    for (const Action& action : buffer) Utils::Try("NextFramecall", action);
    buffer.clear();
}

}  // namespace ZUB
