#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

/// An `Event` whose handlers any thread may add and remove. Each change builds a new list and swaps it in by
/// compare-and-swap; a raise walks the list that it found, skipping those removed meanwhile, and a handler that
/// throws ends it. Handlers added during a raise wait for the next one.
template <class... Args>
class AtomicEvent {
public:
    using Handler = Delegate<Args...>;

    AtomicEvent() = default;
    AtomicEvent(const AtomicEvent&) = delete;
    AtomicEvent& operator=(const AtomicEvent&) = delete;
    ~AtomicEvent() { Clear(); }

    void Add(Handler handler) {
        if (!handler) return;
        const auto added = std::make_shared<Entry>(std::move(handler));
        auto current = handlers.load();
        while (true) {
            auto next = std::make_shared<List>();
            if (current) *next = *current;
            next->push_back(added);
            if (handlers.compare_exchange_weak(current, std::move(next))) return;
        }
    }

    /// Removes the first equal handler.
    void Remove(const Handler& handler) {
        auto current = handlers.load();
        while (true) {
            if (!current) return;
            const auto found = std::ranges::find(*current, handler, &Entry::handler);
            if (found == current->end()) return;
            const std::shared_ptr<Entry> removed = *found;
            auto next = std::make_shared<List>(current->begin(), found);
            next->insert(next->end(), std::next(found), current->end());
            if (handlers.compare_exchange_weak(current, std::move(next))) {
                removed->removed = true;
                return;
            }
        }
    }

    void Clear() {
        if (const auto cleared = handlers.exchange(nullptr)) {
            for (const auto& entry : *cleared) entry->removed = true;
        }
    }

    bool Contains(const Handler& handler) const {
        const auto snapshot = handlers.load();
        return snapshot && std::ranges::find(*snapshot, handler, &Entry::handler) != snapshot->end();
    }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        const auto snapshot = handlers.load();
        return snapshot ? snapshot->size() : 0;
    }

    void Invoke(Args... args) const {
        const auto snapshot = handlers.load();
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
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

    std::atomic<std::shared_ptr<const List>> handlers;
};

}  // namespace engine
