// compare-shots WINDOW.png SHOT.png [MARKED.png]: whether a screenshot shows what the window showed of the
// same frame.
//
// The window filters its pictures, and the screenshot renderer draws larger and shrinks, or at 4K samples the
// nearest texel; so an edge may fall a pixel aside and take other shades. What no such difference explains is
// a patch of pixels, more than a few across, none of which has a like pixel in the other picture next to it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "engine/graphics/Pixels.h"

namespace {

using engine::Pixels;

/// Of 255, in the channel that differs most.
constexpr int Tolerance = 64;
/// How far an edge may fall aside: a texel and a half, where a picture is stretched from 1440 rows to 2160
/// and the nearest texel is shown, and the place of a letter, whose text is laid out at twice the size to be
/// shrunk.
constexpr int Reach = 2;
/// A patch this many pixels across, each unlike, is more than filtering explains.
constexpr int Patch = 4;

int Difference(const Pixels::Pixel& a, const Pixels::Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Whether some pixel of `other` near (x, y) is like the one of `picture` there.
bool HasLike(const Pixels& picture, const Pixels& other, int x, int y) {
    for (int dy = -Reach; dy <= Reach; ++dy) {
        for (int dx = -Reach; dx <= Reach; ++dx) {
            const int nx = std::clamp(x + dx, 0, other.width - 1);
            const int ny = std::clamp(y + dy, 0, other.height - 1);
            if (Difference(picture.At(x, y), other.At(nx, ny)) <= Tolerance) return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: compare-shots WINDOW.png SHOT.png [MARKED.png]\n", stderr);
        return 2;
    }
    try {
        const Pixels window = Pixels::Load(argv[1]);
        const Pixels shot = Pixels::Load(argv[2]);
        if (window.width != shot.width || window.height != shot.height) {
            std::fprintf(stderr, "%s is %dx%d, and %s %dx%d\n", argv[1], window.width, window.height, argv[2],
                         shot.width, shot.height);
            return 1;
        }
        // Unlike pixels, summed from the top left, so that any square of them is counted at once.
        const int width = window.width;
        std::vector<int> unlike(static_cast<std::size_t>(width + 1) * (window.height + 1));
        const auto sum = [&](int x, int y) -> int& {
            return unlike[static_cast<std::size_t>(y) * (width + 1) + x];
        };
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool differs = !HasLike(window, shot, x, y) || !HasLike(shot, window, x, y);
                sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) + (differs ? 1 : 0);
            }
        }
        // The window's picture, dimmed, with the patches that differ in red.
        Pixels marked = window;
        for (Pixels::Pixel& pixel : marked.data)
            pixel = {static_cast<std::uint8_t>(pixel.r / 3), static_cast<std::uint8_t>(pixel.g / 3),
                     static_cast<std::uint8_t>(pixel.b / 3), 255};
        int patches = 0;
        int left = width;
        int top = window.height;
        int right = 0;
        int bottom = 0;
        for (int y = Patch; y <= window.height; ++y) {
            for (int x = Patch; x <= width; ++x) {
                if (sum(x, y) - sum(x - Patch, y) - sum(x, y - Patch) + sum(x - Patch, y - Patch) <
                    Patch * Patch)
                    continue;
                ++patches;
                for (int dy = 1; dy <= Patch; ++dy) {
                    for (int dx = 1; dx <= Patch; ++dx) marked.At(x - dx, y - dy) = {255, 0, 0, 255};
                }
                left = std::min(left, x - Patch);
                top = std::min(top, y - Patch);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
        if (argc == 4) marked.Save(argv[3]);
        if (patches == 0) return 0;
        std::fprintf(stderr, "%s and %s differ in %d patches of %dx%d pixels, within %d,%d to %d,%d\n",
                     argv[1], argv[2], patches, Patch, Patch, left, top, right, bottom);
        return 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }
}
