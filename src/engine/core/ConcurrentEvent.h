#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// An `Event` whose handlers any thread may add and remove. A change swaps in a new list under a short lock;
/// a raise walks the list that it found, outside the lock, and skips those removed meanwhile. A handler that
/// throws ends the raise, and handlers added during one wait for the next.
template <class... Args>
class ConcurrentEvent {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        auto added = std::make_shared<Entry>(std::move(handler));
        const std::scoped_lock lock(changing);
        auto next = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
        next->push_back(std::move(added));
        handlers = std::move(next);
    }

    /// Removes the first equal handler.
    void Remove(const Handler& handler) {
        std::shared_ptr<const List> old;  // the handler dies after the lock, in case it holds one of its own
        const std::scoped_lock lock(changing);
        if (!handlers) return;
        const auto found = std::ranges::find(*handlers, handler, &Entry::handler);
        if (found == handlers->end()) return;
        (*found)->removed = true;
        auto next = std::make_shared<List>(handlers->begin(), found);
        next->insert(next->end(), std::next(found), handlers->end());
        old = std::exchange(handlers, std::move(next));
    }

    void Clear() {
        std::shared_ptr<const List> old;
        const std::scoped_lock lock(changing);
        old = std::exchange(handlers, nullptr);
        if (old) {
            for (const auto& entry : *old) entry->removed = true;
        }
    }

    bool Contains(const Handler& handler) const {
        const auto list = Snapshot();
        return list && std::ranges::find(*list, handler, &Entry::handler) != list->end();
    }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        const auto list = Snapshot();
        return list ? list->size() : 0;
    }

    void Invoke(Args... args) const {
        const auto list = Snapshot();
        if (!list) return;
        for (const auto& entry : *list) {
            if (!entry->removed) entry->handler(args...);
        }
    }

private:
    struct Entry {
        explicit Entry(Handler handler) : handler(std::move(handler)) {}

        const Handler handler;
        std::atomic<bool> removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<const List> Snapshot() const {
        const std::scoped_lock lock(changing);
        return handlers;
    }

    mutable std::mutex changing;
    std::shared_ptr<const List> handlers;
};

}  // namespace engine
