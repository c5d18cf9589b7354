/*
 * A hash table with linear probing, keyed by the address that stands for a type. Lookups read
 * atomics without a lock, while creation holds a recursive mutex. Clearing nulls the instances but
 * keeps the types, so probe chains stay whole and a service made again gets its old slot.
 */
#include "engine/core/Service.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

std::size_t ServiceTable::SlotOf(const void* type) const {
    std::size_t index = reinterpret_cast<std::uintptr_t>(type) % Capacity;
    for (std::size_t probes = 0; probes < Capacity; ++probes) {
        const void* taken = slots[index].type.load(std::memory_order_acquire);
        if (taken == type || taken == nullptr) return index;
        index = (index + 1) % Capacity;
    }
    throw std::length_error("too many kinds of service");
}

void* ServiceTable::Find(const void* type) const {
    const Slot& slot = slots[SlotOf(type)];
    if (slot.type.load(std::memory_order_acquire) != type) return nullptr;
    return slot.instance.load(std::memory_order_acquire);
}

void* ServiceTable::FindOrMake(const void* type, Make make) {
    if (void* instance = Find(type)) return instance;

    const std::scoped_lock lock(making);
    // Another thread may have made it during the wait for the lock.
    if (void* instance = Find(type)) return instance;
    const std::shared_ptr<void> instance = make();  // may make the services that it needs
    // Searched only now, since `make` may have filled the slot that was free before.
    const std::size_t index = SlotOf(type);
    made.emplace_back(index, instance);
    slots[index].instance.store(instance.get(), std::memory_order_release);
    // Stored after the instance, so a reader that sees a new type also sees its instance.
    slots[index].type.store(type, std::memory_order_release);
    return instance.get();
}

void ServiceTable::Clear() {
    while (!made.empty()) {
        const auto last = std::move(made.back());
        made.pop_back();
        slots[last.first].instance = nullptr;
    }
}

}  // namespace engine
