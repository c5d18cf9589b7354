#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// One instance per type, made at first use and destroyed last to first. Finding one takes no lock.
class ServiceTable {
public:
    using Make = std::shared_ptr<void> (*)();

    void* Get(const void* type, Make make) {
        // Nearly every service sits in its first slot: a lookup there costs a frame little.
        const Slot& first = slots[reinterpret_cast<std::uintptr_t>(type) % Capacity];
        if (first.type.load(std::memory_order_acquire) == type) {
            if (void* instance = first.instance.load(std::memory_order_acquire)) return instance;
        }
        return FindOrMake(type, make);
    }
    void* Find(const void* type) const;
    void Clear();

private:
    struct Slot {
        std::atomic<const void*> type{nullptr};
        std::atomic<void*> instance{nullptr};
    };

    std::size_t SlotOf(const void* type) const;
    void* FindOrMake(const void* type, Make make);

    static constexpr std::size_t Capacity = 509;
    std::array<Slot, Capacity> slots;
    std::recursive_mutex making;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> made;
};

namespace detail {
ServiceTable& RunningServices();

/// Its address stands for the type.
template <class T>
inline constexpr char TypeTag = 0;
}  // namespace detail

/// The running application's one `T`: where a static service keeps its state. Safe from any thread.
template <class T>
T& Service() {
    const auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return *static_cast<T*>(detail::RunningServices().Get(&detail::TypeTag<T>, make));
}

/// The same without making it: null until something has used it.
template <class T>
T* FindService() {
    return static_cast<T*>(detail::RunningServices().Find(&detail::TypeTag<T>));
}

}  // namespace engine
