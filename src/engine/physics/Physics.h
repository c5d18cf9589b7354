#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A set of layers; as a field, a list of their names.
struct LayerMask {
    static constexpr LayerMask Of(int layer) { return {1U << static_cast<unsigned>(layer)}; }
    bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }

    std::uint32_t bits = ~0U;
};

void Read(const Value& value, LayerMask& out);

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the physical world. Gravity, the layers' names and which of them meet are in
/// "settings/physics.json".
class Physics {
public:
    /// Throws for an unknown name.
    static int LayerNamed(std::string_view name);

    /// The nearest solid collider that the ray enters.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = {});
    /// These two also find triggers.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = {});
    /// Only those that `wanted` accepts, which is asked before the exact shapes are compared.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                                const std::function<bool(const Collider&)>& wanted);
    /// The same colliders as the one above, in no set order. It goes through the colliders of the mask's
    /// layers rather than through all that lie near the circle: the cheaper way for layers that hold few.
    static std::vector<Collider*> OverlapCircleInAnyOrder(Vec2 center, float radius, LayerMask mask,
                                                          const std::function<bool(const Collider&)>& wanted);
    static std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask = {}) {
        return OverlapCircle(point, 0, mask);
    }
};

}  // namespace engine
