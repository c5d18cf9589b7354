#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

/// An event that holds each handler once, and logs and drops one that fails without disturbing the others.
template <class... Args>
class SafeEvent {
public:
    using Handler = engine::Delegate<Args...>;

    void Add(const Handler& handler) {
        if (!invocationList.Contains(handler)) invocationList.Add(handler);
    }

    void Remove(const Handler& handler) { invocationList.Remove(handler); }
    void Clear() { invocationList.Clear(); }
    std::size_t Count() const { return invocationList.Count(); }
    explicit operator bool() const { return !invocationList.Empty(); }

    void Invoke(Args... args) {
        // A copy shares the entries, and stays if a handler destroys this event.
        auto list = invocationList;
        list.ForEach([&](const Handler& handler) {
            if (!Utils::Try("SafeEvent", [&] { handler(args...); })) list.Remove(handler);
        });
    }

    /// Handlers that are added meanwhile stay for the next raise.
    void InvokeAndClear(Args... args) { std::exchange(*this, {}).Invoke(args...); }

private:
    engine::Event<Args...> invocationList;
};

}  // namespace ZUB
