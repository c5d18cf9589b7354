#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, straight alpha.
struct Pixels {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Pixels() = default;
    Pixels(int width, int height)
        : width(width),
          height(height),
          data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    /// These two throw `std::runtime_error`.
    static Pixels Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    Pixel& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    /// Each new pixel is the mean of the area that it covers.
    Pixels Shrunk(int newWidth, int newHeight) const;
    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedEdges();

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};

}  // namespace engine
