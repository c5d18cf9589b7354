#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// The picture that the game is drawn to, with or without a window around it.
///
/// The game sees only the view: a part of the window whose shape lies between 4:3 (`NarrowestAspect`) and
/// 21:9 (`WidestAspect`). A window of such a shape is all view. One narrower or wider shows the largest view
/// of the nearest allowed shape that fits, in its middle, and plain bars around it: everything that the game
/// lays out, its cameras, canvases and touches, keeps a shape it was made for.
class Screen {
public:
    /// Width over height. 21:9 is sold as shapes from 7:3 to 43:18 (3440x1440): all of them are whole views.
    static constexpr float NarrowestAspect = 4.0F / 3;
    static constexpr float WidestAspect = 43.0F / 18;
    /// What the window shows beside the view: the dark plum of the outlines.
    static constexpr Pixels::Pixel BarColor{0x3a, 0x2a, 0x3f, 255};

    /// The view, in pixels.
    static Vec2 Size();
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    /// The whole window, in pixels, bars included.
    static Vec2 WindowSize();
    /// Where the view lies in a window of that size, in whole pixels from its bottom left.
    static Rect ViewIn(Vec2 window);
    static Rect View() { return ViewIn(WindowSize()); }
    /// How the device is held: of the window, not the view.
    static bool IsLandscape() { return WindowSize().x >= WindowSize().y; }
    /// That of a phone with this many pixels.
    static float Dpi();

    /// Of the whole window. Leaves full screen.
    static void SetResolution(int width, int height);

    /// Draws everything as it stands, `scale` times as large as the window, with the bars as the player sees
    /// them.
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
