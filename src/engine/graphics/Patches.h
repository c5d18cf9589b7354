#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

/// How a picture is to be drawn: by its patches alone, upright, or in any other way.
enum class Drawn : std::uint8_t { InPatches, Whole };

/// Sampling and blending are what a software rasteriser pays for, so a large picture is cut up: its clear
/// parts are left out, opaque ones drawn without blending and plain ones without a texture.
std::vector<Patch> CutIntoPatches(const Pixels& pixels);

/// Texels from the top left, rows down.
struct TexelBlock {
    int x = 0, y = 0, width = 0, height = 0;
};

inline TexelBlock AllOf(const Pixels& image) { return {0, 0, image.width, image.height}; }

/// Where blocks lie side by side on a page, each within a margin of a texel, and the page's size.
struct PageLayout {
    /// For each block, where on the page it goes, inside its margin.
    std::vector<TexelBlock> places;
    int width = 0;
    int height = 0;
};

/// On shelves, the tallest first, on a page about as wide as it is high.
PageLayout LayOut(std::span<const TexelBlock> blocks);
/// Copies `block` of `image` to `place` on `page`. In its margin go the texels around it, and the image's
/// edge again where the block reaches it, so that filtering at its edge reads what it would in the image, and
/// at the image's edge what it would at the edge of a texture of its own.
void Place(Pixels& page, const Pixels& image, const TexelBlock& block, const TexelBlock& place);

/// A copy with one texel more on each side whose length is a power of two, a copy of the last column or row,
/// so that what is drawn of the picture on it reads the texels that it would read in the picture alone.
/// Nothing when neither side is a power of two, or the copy would have a side over `largestSide`.
std::optional<Pixels> WithoutPowerOfTwoSides(const Pixels& image, int largestSide);
/// A copy `more` texels wider and higher, each new column and row a copy of the last.
Pixels WithEdgeCopied(const Pixels& image, int more);

/// The textured patches of a picture alone, on a page of their own.
struct PatchPage {
    Pixels page;
    /// For each patch, where the whole picture would lie on the page, in its fractions with rows down, for
    /// the patch's texels to be where they are; nothing for a plain patch.
    std::vector<Rect> areas;
};

/// Nothing when the page would save little over the picture, or have a side over `largestSide`.
std::optional<PatchPage> PackPatches(const Pixels& picture, std::span<const Patch> patches, int largestSide);

}  // namespace engine
