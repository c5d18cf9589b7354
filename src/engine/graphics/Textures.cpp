#include "engine/graphics/Textures.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double KeepPictureSeconds = 4;
constexpr double KeepTextSeconds = 1;

enum class Cover { Clear, Partial, Opaque };

/// Looks one pixel beyond the cell, as filtering does.
Cover CoverOf(const Pixels& pixels, int left, int top, int right, int bottom) {
    int lowest = 255;
    int highest = 0;
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, pixels.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(right + 1, pixels.width); ++x) {
            lowest = std::min<int>(lowest, pixels.At(x, y).a);
            highest = std::max<int>(highest, pixels.At(x, y).a);
        }
    }
    return highest == 0 ? Cover::Clear : lowest == 255 ? Cover::Opaque : Cover::Partial;
}

/// Runs of like cells, column by column: a landscape changes from sky to ground but once in each.
std::vector<Texture::Patch> CutIntoPatches(const Pixels& pixels) {
    constexpr int CellWidth = 64;
    constexpr int CellHeight = 16;
    const Vec2 size{pixels.width, pixels.height};
    std::vector<Texture::Patch> patches;
    for (int left = 0; left < pixels.width; left += CellWidth) {
        const int right = std::min(left + CellWidth, pixels.width);
        Cover above = Cover::Clear;
        int runTop = 0;
        for (int top = 0; top < pixels.height; top += CellHeight) {
            const int bottom = std::min(top + CellHeight, pixels.height);
            const Cover cover = CoverOf(pixels, left, top, right, bottom);
            if (cover != above) runTop = top;
            if (cover != above && cover != Cover::Clear) patches.push_back({{}, cover == Cover::Opaque});
            if (cover != Cover::Clear) {
                patches.back().part = Rect::Between(Vec2{left, pixels.height - bottom} / size,
                                                    Vec2{right, pixels.height - runTop} / size);
            }
            above = cover;
        }
    }
    std::ranges::stable_partition(patches, &Texture::Patch::opaque);
    return patches;
}

}  // namespace

Texture Textures::Upload(const Pixels& pixels) const {
    Texture texture;
    texture.size = {pixels.width, pixels.height};
    texture.handle = sdl::Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                pixels.width, pixels.height),
                              "cannot make a texture");
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.data.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);

    constexpr int WorthCutting = 160 * 160;
    texture.opaque = CoverOf(pixels, 0, 0, pixels.width, pixels.height) == Cover::Opaque;
    if (texture.opaque || pixels.width * pixels.height < WorthCutting) {
        texture.patches = {{{0, 0, 1, 1}, texture.opaque}};
    } else {
        texture.patches = CutIntoPatches(pixels);
    }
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

void Textures::ReleaseUnused() {
    const double now = Time::Real();
    if (now < nextRelease) return;
    nextRelease = now + KeepTextSeconds;
    std::erase_if(pictures,
                  [=](const auto& entry) { return now - entry.second.lastUse > KeepPictureSeconds; });
    std::erase_if(texts, [=](const auto& entry) { return now - entry.second.lastUse > KeepTextSeconds; });
}

}  // namespace engine
