#include "engine/graphics/Skyline.h"

#include <algorithm>
#include <limits>

namespace engine {

std::span<Skyline::Column> Skyline::Between(float left, float right) {
    const auto at = [this](float x) {
        return columns.begin() + std::lrint(std::clamp(x, 0.0F, static_cast<float>(columns.size())));
    };
    return {at(left), at(std::max(left, right))};
}

void Skyline::Cover(const Rect& area) {
    constexpr float Rounding = 0.01F;
    const float from = area.y - Rounding;
    const float to = area.Max().y;
    for (auto& [ground, floatingFrom, floatingTo] : Between(area.x, area.Max().x)) {
        if (from <= ground) {
            ground = std::max(ground, to);
            if (floatingFrom <= ground) ground = std::max(ground, floatingTo);
        } else if (from <= floatingTo && to >= floatingFrom) {
            floatingFrom = std::min(floatingFrom, from);
            floatingTo = std::max(floatingTo, to);
        } else if (floatingTo <= ground || to < floatingFrom) {
            floatingFrom = from;
            floatingTo = to;
        }
    }
}

float Skyline::HiddenBelow(float left, float right) {
    float height = std::numeric_limits<float>::max();
    // One column more on each side allows for a rasteriser that rounds otherwise.
    for (const Column& column : Between(left - 1, right + 1)) height = std::min(height, column.ground);
    return height;
}

}  // namespace engine
