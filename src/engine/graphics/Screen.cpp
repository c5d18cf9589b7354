#include "engine/graphics/Screen.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sdl.h"
#include "engine/graphics/Window.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};
constexpr std::array ParticleShares{0.3F, 0.6F, 1.0F};

struct ScreenState {
    Vec2 headlessSize{Application::Current().Options().width, Application::Current().Options().height};
    int quality = QualityNames.size() - 1;
};

}  // namespace

Vec2 Screen::Size() {
    const auto* window = FindService<Window>();
    return window ? window->Size() : Service<ScreenState>().headlessSize;
}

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
    const int oversample = Height() * scale <= OversampleUpTo ? 2 : 1;
    Pixels pixels(Width() * scale * oversample, Height() * scale * oversample);
    {
        const auto surface = sdl::View(pixels);
        const auto renderer = sdl::Own(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw in memory");
        Painter painter(*renderer);
        Service<DrawList>().Draw(painter, static_cast<float>(scale * oversample));
    }
    for (Pixels::Pixel& pixel : pixels.data) pixel.a = 255;
    return oversample == 1 ? pixels : pixels.Shrunk(Width() * scale, Height() * scale);
}

bool Screen::CaptureTo(const std::filesystem::path& file, int scale) {
    return Guarded([&] { Capture(scale).Save(file); });
}

std::span<const std::string_view> Quality::Names() { return QualityNames; }
int Quality::Level() { return Service<ScreenState>().quality; }

void Quality::SetLevel(int level) {
    Service<ScreenState>().quality = std::clamp(level, 0, static_cast<int>(QualityNames.size()) - 1);
}

float Quality::ParticleShare() { return ParticleShares.at(static_cast<std::size_t>(Level())); }

}  // namespace engine
