#include "engine/graphics/Textures.h"

#include <string_view>

#include <malloc.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr double KeepPictureSeconds = 4;
constexpr double KeepTextSeconds = 1;

}  // namespace

Texture Textures::Upload(const Pixels& pixels) const {
    Texture texture;
    texture.size = {pixels.width, pixels.height};
    texture.handle = sdl::Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                pixels.width, pixels.height),
                              "cannot make a texture");
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.data.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);

    texture.opaque = std::ranges::all_of(pixels.data, [](Pixels::Pixel pixel) { return pixel.a == 255; });
    texture.patches = CutIntoPatches(pixels);
    return texture;
}

const Texture& Textures::Of(const Sprite& sprite, float density, float frameDensity) {
    // A few sizes only, each up to twice what is seen, so that a zoom does not make one per frame.
    constexpr float Tolerance = 1.15F;
    constexpr float Smallest = 0.5F;
    float zoom = Smallest;
    while (zoom * frameDensity * Tolerance < density && zoom < sprite.Zoom()) zoom *= 2;
    density = std::min(zoom, sprite.Zoom()) * frameDensity;

    Texture& texture = pictures[{&sprite.Name(), density}];
    if (!texture.handle) texture = Upload(sprite.Rasterize(density));
    texture.lastUse = Time::Real();
    return texture;
}

const Texture& Textures::Of(const std::string& text, Typeface face, int size, int outline) {
    Texture& texture = texts[{text, face, size, outline}];
    if (!texture.handle) texture = Upload(face.Rasterize(text, size, outline));
    texture.lastUse = Time::Real();
    return texture;
}

void Textures::LetDriverRelease() {
    // An empty draw off the screen binds no texture, and once the driver has finished the frames in flight
    // none holds one any more.
    constexpr int OffScreen = -16;
    SDL_RenderDrawPoint(&renderer, OffScreen, OffScreen);
    SDL_RenderFlush(&renderer);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return;
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

void Textures::ReleaseUnused() {
    const double now = Time::Real();
    bool released = false;
    // Before a new scene makes its own, or both would be in memory at once.
    if (const int active = SceneDirector::Active().BuildIndex(); std::exchange(scene, active) != active) {
        released = !pictures.empty();
        pictures.clear();
        if (released) LetDriverRelease();
    }
    if (now >= nextRelease) {
        nextRelease = now + KeepTextSeconds;
        const auto old = [=](double seconds) {
            return [=](const auto& entry) { return now - entry.second.lastUse > seconds; };
        };
        released |= std::erase_if(pictures, old(KeepPictureSeconds)) > 0;
        released |= std::erase_if(texts, old(KeepTextSeconds)) > 0;

        held.textures = 0;
        const auto count = [this](const auto& entry) {
            held.textures += static_cast<std::int64_t>(entry.second.size.x * entry.second.size.y) * 4;
        };
        std::ranges::for_each(pictures, count);
        std::ranges::for_each(texts, count);
    }
    // The allocator would keep the freed pixels for whatever comes next, and the next scene's pictures,
    // which rarely fit the holes, would come on top of them: the pages go back to the system.
    if (released) malloc_trim(0);
}

}  // namespace engine
