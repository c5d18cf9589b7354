#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// Handlers called in the order they were added. A handler may change the list or destroy it: those removed
/// during a raise are skipped, those added wait for the next one. A raise allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        List next = Living();
        next.push_back(std::make_shared<Handler>(std::move(handler)));
        handlers = std::make_shared<const List>(std::move(next));
    }

    /// Removes the first equal handler.
    void Remove(const Handler& handler) {
        if (Handler* found = Find(handler)) *found = nullptr;
    }

    void Clear() {
        for (const auto& handler : Living()) *handler = nullptr;
        handlers.reset();
    }

    bool Contains(const Handler& handler) const { return Find(handler) != nullptr; }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        if (!handlers) return 0;
        return static_cast<std::size_t>(std::count_if(handlers->begin(), handlers->end(), IsAlive));
    }

    /// A handler that throws ends the raise.
    void Invoke(Args... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// The walk of `Invoke`, for lists with rules of their own.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (*entry) visit(Handler(*entry));  // a copy, since the visit may remove the entry
        }
    }

private:
    using List = std::vector<std::shared_ptr<Handler>>;

    static bool IsAlive(const std::shared_ptr<Handler>& handler) { return static_cast<bool>(*handler); }

    List Living() const {
        List living;
        if (handlers) std::copy_if(handlers->begin(), handlers->end(), std::back_inserter(living), IsAlive);
        return living;
    }

    Handler* Find(const Handler& handler) const {
        if (!handlers) return nullptr;
        for (const auto& entry : *handlers) {
            if (*entry && *entry == handler) return entry.get();
        }
        return nullptr;
    }

    std::shared_ptr<const List> handlers;
};

}  // namespace engine
