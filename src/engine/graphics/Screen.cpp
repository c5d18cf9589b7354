/*
 * Works out which part of the window the game is drawn to, draws that part into memory for
 * captures, and holds the quality level. The window's size comes from the Window service if there
 * is one, otherwise from ScreenState; ViewIn cuts the view out of it, and the other sizes follow
 * from the view.
 */
#include "engine/graphics/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sdl.h"
#include "engine/graphics/Window.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};
// Indexed by quality level, so it needs one entry for each of QualityNames.
constexpr std::array ParticleShares{0.3F, 0.6F, 1.0F};

struct ScreenState {
    Vec2 headlessSize{Application::Current().Options().width, Application::Current().Options().height};
    int quality = QualityNames.size() - 1;
};

}  // namespace

Vec2 Screen::WindowSize() {
    const auto* window = FindService<Window>();
    return window ? window->Size() : Service<ScreenState>().headlessSize;
}

Rect Screen::ViewIn(Vec2 window) {
    // Rounded up, so that a window of an allowed shape keeps every pixel.
    const Vec2 size{std::min(window.x, std::ceil(window.y * WidestAspect)),
                    std::min(window.y, std::ceil(window.x / NarrowestAspect))};
    // A 1000 by 1000 window gets a 1000 by 750 view at (0, 125). Flooring keeps the corner on
    // whole pixels when the bars share an odd number of rows.
    return {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2), size.x, size.y};
}

Vec2 Screen::Size() { return View().Size(); }

float Screen::Dpi() {
    constexpr float ShortSideInches = 3;
    return std::min(Size().x, Size().y) / ShortSideInches;
}

void Screen::SetResolution(int width, int height) {
    Service<ScreenState>().headlessSize = {width, height};
    if (auto* window = FindService<Window>()) window->Resize(width, height);
}

Pixels Screen::Capture(int scale) {
    // The software renderer does not filter, so it draws larger and the picture is shrunk.
    constexpr int OversampleUpTo = 1100;
    // A height of 540 at scale 1 is drawn 1080 rows tall and halved; 1200 is drawn as it is.
    const int oversample = Height() * scale <= OversampleUpTo ? 2 : 1;
    Pixels pixels(Width() * scale * oversample, Height() * scale * oversample);
    {
        // The surface shares the memory of pixels, so this block ends, releasing painter, renderer
        // and surface, before the pixels are changed or replaced.
        const auto surface = sdl::View(pixels);
        const auto renderer = sdl::Own(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw in memory");
        Painter painter(*renderer);
        Service<DrawList>().Draw(painter, static_cast<float>(scale * oversample));
    }
    // Makes the picture opaque whatever alpha the drawing left in it.
    for (Pixels::Pixel& pixel : pixels.data) pixel.a = 255;
    if (oversample != 1) pixels = pixels.Shrunk(Width() * scale, Height() * scale);

    const Rect view = View();
    const Vec2 window = WindowSize();
    if (view.Size() == window) return pixels;
    Pixels whole(static_cast<int>(window.x) * scale, static_cast<int>(window.y) * scale);
    std::ranges::fill(whole.data, BarColor);
    // Rows count from the top.
    const int left = static_cast<int>(view.x) * scale;
    // The view is measured from the bottom, so its upper edge is taken from the window's height:
    // 1000 - 875 leaves 125 rows of bar above.
    const int top = static_cast<int>(window.y - view.Max().y) * scale;
    for (int y = 0; y < pixels.height; ++y) {
        std::ranges::copy_n(&pixels.At(0, y), pixels.width, &whole.At(left, top + y));
    }
    return whole;
}

bool Screen::CaptureTo(const std::filesystem::path& file, int scale) {
    return Guarded([&] { Capture(scale).Save(file); });
}

std::span<const std::string_view> Quality::Names() { return QualityNames; }
int Quality::Level() { return Service<ScreenState>().quality; }

void Quality::SetLevel(int level) {
    // Keeps the level a valid index for ParticleShare: 7 becomes 2, and -1 becomes 0.
    Service<ScreenState>().quality = std::clamp(level, 0, static_cast<int>(QualityNames.size()) - 1);
}

float Quality::ParticleShare() { return ParticleShares.at(static_cast<std::size_t>(Level())); }

}  // namespace engine
