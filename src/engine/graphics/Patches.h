#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// A part of a picture that has something to see.
struct Patch {
    /// A colour that changes, if at all, evenly from the bottom to the top.
    struct Wash {
        Pixels::Pixel bottom, top;

        bool operator==(const Wash&) const = default;
    };

    /// In fractions of the picture, from its bottom left.
    Rect part;
    bool opaque = false;
    /// Set when this is all there is to it.
    std::optional<Wash> wash;
};

/// Sampling and blending are what a software rasteriser pays for, so a large picture is cut up: its clear
/// parts are left out, opaque ones drawn without blending and plain ones without a texture.
std::vector<Patch> CutIntoPatches(const Pixels& pixels);

}  // namespace engine
