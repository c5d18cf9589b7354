#pragma once

#include "engine/core/Ref.h"

namespace ZUB {

/// A handle to an interface that reads as empty once the `Tracked` object behind it is gone. An object that
/// is not tracked has to take itself off every list before it dies.
template <class Interface>
class InterfaceRef {
public:
    explicit InterfaceRef(Interface& target)
        : target(&target), life(dynamic_cast<const engine::Tracked*>(&target)), tracked(life) {}

    Interface* Get() const { return !tracked || life ? target : nullptr; }
    bool operator==(const Interface* other) const { return Get() == other; }

private:
    Interface* target;
    engine::Ref<const engine::Tracked> life;
    bool tracked;
};

}  // namespace ZUB
