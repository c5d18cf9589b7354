#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How far up from the bottom of the screen each column of pixels is hidden. A landscape is layer upon layer
/// of hills, so this finds nearly all that need not be drawn. In pixels, y up.
class Skyline {
public:
    void Reset(int width) { columns.assign(static_cast<std::size_t>(width), {}); }

    /// Something opaque fills `area`.
    void Cover(const Rect& area);
    /// Everything between `left` and `right` is hidden below this height.
    float HiddenBelow(float left, float right);

private:
    struct Column {
        float ground = 0;
        /// A covered stretch above the ground, kept in case the gap below it is filled later.
        float floatingFrom = 0;
        float floatingTo = 0;
    };

    /// Those whose middles lie between the two, as a rasteriser chooses them.
    std::span<Column> Between(float left, float right);

    std::vector<Column> columns;
};

}  // namespace engine
