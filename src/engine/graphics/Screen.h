#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// The picture that the game is drawn to, with or without a window around it.
class Screen {
public:
    /// In pixels.
    static Vec2 Size();
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static bool IsLandscape() { return Size().x >= Size().y; }
    /// That of a phone with this many pixels.
    static float Dpi();

    /// Leaves full screen.
    static void SetResolution(int width, int height);

    /// Draws everything as it stands, `scale` times as large as the screen.
    static Pixels Capture(int scale = 1);
    /// The same into a PNG file. A failure is logged, and gives false.
    static bool CaptureTo(const std::filesystem::path& file, int scale = 1);
};

/// The graphics quality levels, from 0 up. They decide how many particles there are.
class Quality {
public:
    static std::span<const std::string_view> Names();
    static int Level();
    static void SetLevel(int level);
    /// 1 at the highest level.
    static float ParticleShare();
};

}  // namespace engine
