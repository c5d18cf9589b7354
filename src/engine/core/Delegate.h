#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// A callback with an owner: it is skipped once the owner is gone.
///
///     Delegate<int>{this, &Meter::Fill}       equal to any other of that target and method
///     Delegate<int>{&Service::Fill}           equal to any other of that function
///     Delegate<int>{this, [this](int) {...}}  equal to its copies only
///     Delegate<int>{[](int) {...}}            no owner: capture nothing that can die first
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Delegate> && std::invocable<F&, Args...>) Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (!function) return;
        }
        Hold(std::move(function));
    }

    template <std::derived_from<Tracked> T, class F>
    requires(std::is_member_function_pointer_v<F> || std::invocable<F&, Args...>)
        Delegate(T* owner, F function)
        : target(owner), owner(static_cast<const Tracked*>(owner)) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Hold([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
            Identify(function);
        } else {
            Hold(std::move(function));
        }
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return call && (!target || owner); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = call;  // the callee may overwrite this delegate
        (*running)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return target == other.target && identity == other.identity;
    }

private:
    template <class F>
    void Hold(F function) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
        call = std::make_shared<const std::function<void(Args...)>>(std::move(function));
        if constexpr (!std::is_pointer_v<F>) Identify(call.get());
    }

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(identity));
        identity = {};
        std::memcpy(identity.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
    }

    const Tracked* target = nullptr;
    Ref<const Tracked> owner;
    std::array<std::size_t, 2> identity{};
    std::shared_ptr<const std::function<void(Args...)>> call;
};

using Action = Delegate<>;

}  // namespace engine
