#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of whatever a `Ref` can point at, and so of whatever can own a callback or a tween.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

protected:
    /// Empties every handle ahead of the destructor.
    void Expire() { life.reset(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// A weak handle that reads as empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer) life = static_cast<const Tracked*>(pointer)->life;
    }
    Ref(T& reference) : Ref(&reference) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) ThrowMissingReference(typeid(Ref));
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace engine
