/*
 * Reads and writes pictures as PNG through libpng, lends them to SDL and copies them back, and
 * reworks them for drawing smaller or filtered. All of it shares one layout, four bytes a pixel in
 * packed rows, so both libraries work directly on the vector's memory. As alpha is straight, a
 * clear pixel still has a colour that averaging could mix in: `Shrunk` weighs colours by alpha to
 * keep it out, and `BleedEdges` replaces it with a neighbour's.
 */
#include "engine/graphics/Pixels.h"

#include <algorithm>
#include <cstring>

#include <png.h>

#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

/// A weighted sum of pixels, with the colours also weighted by their alpha.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(const Pixels::Pixel& pixel, float weight) {
        const float cover = weight * static_cast<float>(pixel.a);
        r += cover * static_cast<float>(pixel.r);
        g += cover * static_cast<float>(pixel.g);
        b += cover * static_cast<float>(pixel.b);
        a += cover;
    }

    // Colours are divided by the summed alpha, and alpha by the whole weight. An opaque red pixel
    // and a clear one, each of weight 1, give full red with alpha 127.5, stored as 128. Without
    // any alpha there is nothing to divide by, and the result is clear.
    Pixels::Pixel Mean(float totalWeight) const {
        if (a <= 0) return {};
        const auto byte = [](float value) {
            return static_cast<std::uint8_t>(std::min(255.0F, value + 0.5F));
        };
        return {byte(r / a), byte(g / a), byte(b / a), byte(a / totalWeight)};
    }
};

/// The old pixels that one new pixel covers along one axis.
struct Span {
    // Index 1 at a step of 2.5 runs from 2.5 to 5, over pixels 2, 3 and 4 with weights 0.5, 1 and
    // 1. The little taken off `to` keeps an end on a border from reaching into the next pixel, and
    // `limit` stops rounding from passing the last one.
    Span(int index, float step, int limit)
        : from(static_cast<float>(index) * step),
          to(from + step),
          first(static_cast<int>(from)),
          last(std::min(static_cast<int>(to - 1e-3F), limit - 1)) {}

    float Weight(int at) const {
        return std::min(to, static_cast<float>(at + 1)) - std::max(from, static_cast<float>(at));
    }

    // Members are initialised in the order declared here, and each later one is worked out from
    // these first two.
    float from, to;
    int first, last;
};

}  // namespace

sdl::Owned<SDL_Surface> sdl::View(const Pixels& pixels) {
    // The surface borrows this memory, so `pixels` must outlive it and not be resized meanwhile.
    // SDL takes a writable pointer, and `Copy` does write through it.
    auto* memory = const_cast<Pixels::Pixel*>(pixels.data.data());
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(memory, pixels.width, pixels.height, 32, pixels.width * 4,
                                                  SDL_PIXELFORMAT_RGBA32),
               "cannot make a surface");
}

Pixels sdl::Copy(SDL_Surface& surface) {
    Pixels pixels(surface.w, surface.h);
    // With blending on, a translucent surface would be mixed with the clear target instead of
    // copied. The mode stays changed on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (!pixels.data.empty()) SDL_BlitSurface(&surface, nullptr, View(pixels).get(), nullptr);
    return pixels;
}

// Straight into the pixels, so that a large picture is never in memory twice while it loads.
Pixels Pixels::Load(const std::filesystem::path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&] {
        const std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot read " + png.string() + ": " + reason);
    };
    if (png_image_begin_read_from_file(&image, png.c_str()) == 0) fail();
    // This goes between the two calls: the first finds the size, the second converts whatever the
    // file holds to this format.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr) == 0) fail();
    return pixels;
}

void Pixels::Save(const std::filesystem::path& png) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, png.c_str(), 0, data.data(), 0, nullptr) == 0) {
        const std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write " + png.string() + ": " + reason);
    }
}

Pixels Pixels::Shrunk(int newWidth, int newHeight) const {
    Pixels shrunk(newWidth, newHeight);
    const float stepX = static_cast<float>(width) / static_cast<float>(newWidth);
    const float stepY = static_cast<float>(height) / static_cast<float>(newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const Span rows(y, stepY, height);
        for (int x = 0; x < newWidth; ++x) {
            const Span columns(x, stepX, width);
            Sum sum;
            for (int row = rows.first; row <= rows.last; ++row) {
                for (int column = columns.first; column <= columns.last; ++column) {
                    sum.Add(At(column, row), rows.Weight(row) * columns.Weight(column));
                }
            }
            // The weights of one new pixel add up to this area.
            shrunk.At(x, y) = sum.Mean(stepX * stepY);
        }
    }
    return shrunk;
}

void Pixels::BleedEdges() {
    const auto bleed = [](Pixel& one, Pixel& other) {
        // A filled pixel keeps alpha 0, so it passes no colour on and the bleed reaches one pixel
        // only. Where several neighbours are visible the last pair visited wins, and the pixel
        // below comes last.
        if ((one.a == 0) == (other.a == 0)) return;
        const Pixel seen = one.a == 0 ? other : one;
        (one.a == 0 ? one : other) = {seen.r, seen.g, seen.b, 0};
    };
    for (int y = 0; y < height; ++y) {
        Pixel* row = &At(0, y);
        for (int x = 1; x < width; ++x) bleed(row[x - 1], row[x]);
        for (int x = 0; x < width && y > 0; ++x) bleed(row[x - width], row[x]);
    }
}

}  // namespace engine
