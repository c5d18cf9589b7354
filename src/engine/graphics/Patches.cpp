#include "engine/graphics/Patches.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace engine {
namespace {

using Pixel = Pixels::Pixel;

constexpr int CellWidth = 32;
constexpr int CellHeight = 12;
/// Below this many pixels a side, the further calls cost more than they save.
constexpr int WorthCutting = 160;
/// Around each block of a page, in texels.
constexpr int Margin = 1;
/// A picture's patches go on a page of their own when it has at most this share of the picture's texels.
constexpr double WorthPacking = 0.75;

/// Pixels of a picture, y down, up to but not including `right` and `bottom`.
struct Cell {
    int left, top, right, bottom;

    /// Filtering reads one pixel beyond the cell.
    Cell WithRim(const Pixels& pixels) const {
        return {std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, pixels.width),
                std::min(bottom + 1, pixels.height)};
    }
};

bool IsNear(Pixel a, Pixel b) {
    constexpr int Unseen = 1;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <=
           Unseen;
}

std::optional<Patch::Wash> WashOf(const Pixels& pixels, const Cell& cell) {
    const Pixel top = pixels.At(cell.left, cell.top);
    const Pixel bottom = pixels.At(cell.left, std::min(cell.bottom, pixels.height - 1));
    const Cell rim = cell.WithRim(pixels);
    for (int y = rim.top; y < rim.bottom; ++y) {
        const float t =
            Clamp01(static_cast<float>(y - cell.top) / static_cast<float>(cell.bottom - cell.top));
        const auto mix = [t](float from, float to) {
            return static_cast<std::uint8_t>(std::lrint(from + (to - from) * t));
        };
        const Pixel even{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                         mix(top.a, bottom.a)};
        for (int x = rim.left; x < rim.right; ++x) {
            if (pixels.At(x, y) != even && !IsNear(pixels.At(x, y), even)) return std::nullopt;
        }
    }
    return Patch::Wash{bottom, top};
}

Rect PartOf(const Pixels& pixels, const Cell& cell) {
    const Vec2 size{pixels.width, pixels.height};
    return Rect::Between(Vec2{cell.left, pixels.height - cell.bottom} / size,
                         Vec2{cell.right, pixels.height - cell.top} / size);
}

/// Nothing where the cell is clear.
std::optional<Patch> Examine(const Pixels& pixels, const Cell& cell) {
    const Cell rim = cell.WithRim(pixels);
    int inAll = 255;
    int inAny = 0;
    for (int y = rim.top; y < rim.bottom; ++y) {
        for (int x = rim.left; x < rim.right; ++x) {
            inAll &= pixels.At(x, y).a;
            inAny |= pixels.At(x, y).a;
        }
    }
    if (inAny == 0) return std::nullopt;
    return Patch{PartOf(pixels, cell), inAll == 255, WashOf(pixels, cell)};
}

/// Of one kind: both plain in the same colours or both textured, and opaque or not alike.
bool AreAlike(const Patch& a, const Patch& b) { return a.opaque == b.opaque && a.wash == b.wash; }

/// One above the other: a gradient would not run on evenly into the next cell's.
bool CanJoin(const Patch& a, const Patch& b) {
    return AreAlike(a, b) && (!a.wash || a.wash->top == a.wash->bottom);
}

/// The texels of a patch.
TexelBlock TexelsOf(const Pixels& picture, const Rect& part) {
    const auto texel = [](float fraction, int side) {
        return static_cast<int>(std::lround(fraction * side));
    };
    const int left = texel(part.x, picture.width);
    const int top = picture.height - texel(part.Max().y, picture.height);
    return {left, top, texel(part.Max().x, picture.width) - left,
            picture.height - texel(part.y, picture.height) - top};
}

}  // namespace

std::vector<Patch> CutIntoPatches(const Pixels& pixels) {
    const bool cut = std::max(pixels.width, pixels.height) >= WorthCutting;
    const int cellWidth = cut ? CellWidth : pixels.width;
    const int cellHeight = cut ? CellHeight : pixels.height;

    // Runs of like cells, column by column: a landscape changes from sky to ground but once in each.
    std::vector<std::pair<Cell, Patch>> runs;
    for (int left = 0; left < pixels.width; left += cellWidth) {
        std::optional<Patch> above;
        for (int top = 0; top < pixels.height; top += cellHeight) {
            const Cell cell{left, top, std::min(left + cellWidth, pixels.width),
                            std::min(top + cellHeight, pixels.height)};
            const auto patch = Examine(pixels, cell);
            if (patch && above && CanJoin(*patch, *above)) {
                runs.back().first.bottom = cell.bottom;
            } else if (patch) {
                runs.emplace_back(cell, *patch);
            }
            above = patch;
        }
    }
    // A plain run and the same one in the next column are one shape: each shape costs the rasteriser its
    // corners, and a plain one has no texels that a wider shape would have to read.
    std::map<std::tuple<int, int, int>, std::size_t> plainEndingAt;
    std::vector<bool> joined(runs.size(), false);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& [cell, patch] = runs[i];
        if (!patch.wash) continue;
        const auto before = plainEndingAt.find({cell.top, cell.bottom, cell.left});
        if (before != plainEndingAt.end() && AreAlike(runs[before->second].second, patch)) {
            const std::size_t into = before->second;
            plainEndingAt.erase(before);
            runs[into].first.right = cell.right;
            joined[i] = true;
            plainEndingAt[{cell.top, cell.bottom, cell.right}] = into;
        } else {
            plainEndingAt[{cell.top, cell.bottom, cell.right}] = i;
        }
    }
    std::vector<Patch> patches;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (joined[i]) continue;
        patches.push_back(runs[i].second);
        patches.back().part = PartOf(pixels, runs[i].first);
    }
    // Each kind is one call.
    std::ranges::stable_sort(
        patches, {}, [](const Patch& patch) { return std::pair(patch.wash.has_value(), patch.opaque); });
    return patches;
}

PageLayout LayOut(std::span<const TexelBlock> blocks) {
    const auto padded = [](int side) { return side + 2 * Margin; };
    double area = 0;
    PageLayout layout;
    for (const TexelBlock& block : blocks) {
        area += static_cast<double>(padded(block.width)) * padded(block.height);
        layout.width = std::max(layout.width, padded(block.width));
    }
    layout.width = std::max(layout.width, static_cast<int>(std::ceil(std::sqrt(area))));

    std::vector<std::size_t> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return blocks[i].height; });
    layout.places.resize(blocks.size());
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (const std::size_t i : order) {
        const TexelBlock& block = blocks[i];
        if (x + padded(block.width) > layout.width) {
            x = 0;
            y += std::exchange(shelf, 0);
        }
        layout.places[i] = {x + Margin, y + Margin, block.width, block.height};
        x += padded(block.width);
        shelf = std::max(shelf, padded(block.height));
    }
    layout.height = y + shelf;
    return layout;
}

void Place(Pixels& page, const Pixels& image, const TexelBlock& block, const TexelBlock& place) {
    const int left = std::max(block.x - Margin, 0);
    const int right = std::min(block.x + block.width + Margin, image.width);
    for (int y = -Margin; y < block.height + Margin; ++y) {
        const Pixel* row = &image.At(0, std::clamp(block.y + y, 0, image.height - 1));
        // Where each of the image's columns goes, the block's first at the place's.
        Pixel* const first = &page.At(place.x, place.y + y);
        const auto to = [&](int column) { return first + (column - block.x); };
        std::fill(to(block.x - Margin), to(left), row[0]);
        std::copy(row + left, row + right, to(left));
        std::fill(to(right), to(block.x + block.width + Margin), row[image.width - 1]);
    }
}

namespace {

/// With the last column and row copied out to that size.
Pixels Widened(const Pixels& image, int width, int height) {
    Pixels widened(width, height);
    for (int y = 0; y < widened.height; ++y) {
        const Pixel* row = &image.At(0, std::min(y, image.height - 1));
        Pixel* to = &widened.At(0, y);
        std::copy_n(row, image.width, to);
        std::fill(to + image.width, to + widened.width, row[image.width - 1]);
    }
    return widened;
}

}  // namespace

std::optional<Pixels> WithoutPowerOfTwoSides(const Pixels& image, int largestSide) {
    const auto widen = [](int side) {
        return side + (std::has_single_bit(static_cast<unsigned>(side)) ? 1 : 0);
    };
    const int width = widen(image.width);
    const int height = widen(image.height);
    if (image.data.empty() || (width == image.width && height == image.height) ||
        std::max(width, height) > largestSide)
        return std::nullopt;
    return Widened(image, width, height);
}

Pixels WithEdgeCopied(const Pixels& image, int more) {
    if (image.data.empty()) return image;
    return Widened(image, image.width + more, image.height + more);
}

std::optional<PatchPage> PackPatches(const Pixels& picture, std::span<const Patch> patches, int largestSide) {
    std::vector<TexelBlock> blocks;
    for (const Patch& patch : patches) {
        if (!patch.wash) blocks.push_back(TexelsOf(picture, patch.part));
    }
    if (blocks.empty()) return std::nullopt;
    const PageLayout layout = LayOut(blocks);
    if (static_cast<double>(layout.width) * layout.height >
            WorthPacking * static_cast<double>(picture.width) * picture.height ||
        std::max(layout.width, layout.height) > largestSide)
        return std::nullopt;

    PatchPage packed{Pixels(layout.width, layout.height), {}};
    const Vec2 page{layout.width, layout.height};
    std::size_t placed = 0;
    for (const Patch& patch : patches) {
        if (patch.wash) {
            packed.areas.emplace_back();
            continue;
        }
        const TexelBlock& block = blocks[placed];
        const TexelBlock& place = layout.places[placed++];
        Place(packed.page, picture, block, place);
        const Vec2 shift{place.x - block.x, place.y - block.y};
        packed.areas.push_back(Rect{shift.x / page.x, shift.y / page.y,
                                    static_cast<float>(picture.width) / page.x,
                                    static_cast<float>(picture.height) / page.y});
    }
    return packed;
}

}  // namespace engine
