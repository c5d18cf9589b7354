#include "engine/graphics/Textures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/core/Parallel.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr double KeepPictureSeconds = 4;
constexpr double KeepTextSeconds = 1;
/// When the driver does not say.
constexpr int DefaultLargestSide = 2048;
/// How many threads read the pictures of a set, and place them on its sheet.
const std::size_t ReadingThreads = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);

/// With how many pixels to the art unit a picture is made, when it is to be drawn at `density`.
float DensityFor(const Sprite& sprite, float density, float frameDensity) {
    // A few sizes only, each up to twice what is seen, so that a zoom does not make one per frame.
    constexpr float Tolerance = 1.15F;
    constexpr float Smallest = 0.5F;
    float zoom = Smallest;
    while (zoom * frameDensity * Tolerance < density && zoom < sprite.Zoom()) zoom *= 2;
    return std::min(zoom, sprite.Zoom()) * frameDensity;
}

/// Of what lies at `area` in fractions of a picture of `size` at the top left of `sheet`.
Rect OnSheet(const Rect& area, Vec2 size, const Sheet& sheet) {
    const Vec2 share = size / sheet.size;
    return {area.x * share.x, area.y * share.y, area.width * share.x, area.height * share.y};
}

/// All but its sheet.
Texture Describe(const Pixels& pixels) {
    Texture texture;
    texture.size = {pixels.width, pixels.height};
    texture.opaque = std::ranges::all_of(pixels.data, [](Pixels::Pixel pixel) { return pixel.a == 255; });
    texture.patches = CutIntoPatches(pixels);
    return texture;
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) == 0) {
        largestSide = std::min(info.max_texture_width, info.max_texture_height);
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (largestSide <= 0) largestSide = DefaultLargestSide;
}

std::shared_ptr<Sheet> Textures::MakeSheet(const Pixels& pixels) const {
    // The software renderer reads a triangle's texels up to one past its last (see `ReachLastTexels`), so
    // each picture has one more of its own.
    const auto widened =
        software ? std::optional(WithEdgeCopied(pixels, 1)) : WithoutPowerOfTwoSides(pixels, largestSide);
    const Pixels* upload = widened ? &*widened : &pixels;
    auto sheet = std::make_shared<Sheet>();
    sheet->size = {upload->width, upload->height};
    sheet->handle = sdl::Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               upload->width, upload->height),
                             "cannot make a texture");
    SDL_UpdateTexture(sheet->handle.get(), nullptr, upload->data.data(), upload->width * 4);
    SDL_SetTextureScaleMode(sheet->handle.get(), SDL_ScaleModeLinear);
    return sheet;
}

Texture Textures::Upload(const Pixels& pixels, Drawn drawn) const {
    return Upload(pixels, drawn, Describe(pixels));
}

Texture Textures::Upload(const Pixels& pixels, Drawn drawn, Texture texture) const {
    // The software renderer rounds where each texel lies, which would move a patch's texels by one here and
    // there from where its whole picture has them. It only draws screenshots, which keep nothing.
    auto packed = drawn == Drawn::InPatches && !software ? PackPatches(pixels, texture.patches, largestSide)
                                                         : std::nullopt;
    if (packed) {
        texture.sheet = MakeSheet(packed->page);
        const Vec2 page{packed->page.width, packed->page.height};
        for (const Rect& area : packed->areas)
            texture.patchAreas.push_back(OnSheet(area, page, *texture.sheet));
    } else {
        texture.sheet = MakeSheet(pixels);
        texture.area = OnSheet(texture.area, texture.size, *texture.sheet);
    }
    return texture;
}

void Textures::UploadTogether(std::span<const Sprite> set, float density, float frameDensity) {
    std::vector<Sprite> missing;
    std::vector<float> densities;
    for (const Sprite& sprite : set) {
        const float own = DensityFor(sprite, density, frameDensity);
        if (pictures.contains({&sprite.Name(), own, Drawn::Whole})) continue;
        missing.push_back(sprite);
        densities.push_back(own);
    }
    // A set is a character's, whose dozen pictures or so are all read in the frame that first shows it, as
    // the finish table opens, where a long frame is seen: they are read side by side.
    std::vector<Pixels> images(missing.size());
    std::vector<Texture> described(missing.size());
    InParallel(missing.size(), ReadingThreads, [&](std::size_t i) {
        images[i] = missing[i].Rasterize(densities[i]);
        described[i] = Describe(images[i]);
    });
    std::vector<TexelBlock> blocks;
    for (const Pixels& image : images) blocks.push_back(AllOf(image));
    PageLayout layout = LayOut(blocks);
    // The software renderer finds the texels of a picture by whole numbers, which its place on the sheet
    // gives exactly when the sheet's sides are powers of two; and no picture ends at the sheet's edge.
    if (software) {
        layout.width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(layout.width + 1)));
        layout.height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(layout.height + 1)));
    }
    if (layout.width > largestSide || layout.height > largestSide) {
        for (std::size_t i = 0; i < images.size(); ++i)
            pictures.emplace(Key{&missing[i].Name(), densities[i], Drawn::Whole},
                             Upload(images[i], Drawn::Whole, std::move(described[i])));
        return;
    }

    Pixels page(layout.width, layout.height);
    InParallel(images.size(), ReadingThreads,
               [&](std::size_t i) { Place(page, images[i], blocks[i], layout.places[i]); });
    const std::shared_ptr<Sheet> sheet = MakeSheet(page);
    for (std::size_t i = 0; i < images.size(); ++i) {
        Texture& texture = described[i];
        texture.sheet = sheet;
        const Vec2 corner{layout.places[i].x, layout.places[i].y};
        const Vec2 share = texture.size / sheet->size;
        texture.area = Rect{corner.x / sheet->size.x, corner.y / sheet->size.y, share.x, share.y};
        pictures.emplace(Key{&missing[i].Name(), densities[i], Drawn::Whole}, std::move(texture));
    }
}

const Texture& Textures::Of(const Sprite& sprite, float density, float frameDensity, Drawn drawn) {
    const float own = DensityFor(sprite, density, frameDensity);
    // The whole picture serves its patches too.
    const Key whole{&sprite.Name(), own, Drawn::Whole};
    auto found = pictures.find(whole);
    if (found == pictures.end() && drawn == Drawn::InPatches)
        found = pictures.find({&sprite.Name(), own, Drawn::InPatches});
    if (found == pictures.end()) {
        const auto set = sprite.Together();
        if (set.empty()) {
            Texture texture = Upload(sprite.Rasterize(own), drawn);
            const Drawn made = texture.patchAreas.empty() ? Drawn::Whole : Drawn::InPatches;
            found = pictures.emplace(Key{&sprite.Name(), own, made}, std::move(texture)).first;
        } else {
            UploadTogether(set, density, frameDensity);
            found = pictures.find(whole);
        }
    }
    found->second.sheet->lastUse = Time::Real();
    return found->second;
}

const Texture& Textures::Of(const std::string& text, Typeface face, int size, int outline) {
    Texture& texture = texts[{text, face, size, outline}];
    if (!texture.sheet) texture = Upload(face.Rasterize(text, size, outline), Drawn::Whole);
    texture.sheet->lastUse = Time::Real();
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
            return [=](const auto& entry) { return now - entry.second.sheet->lastUse > seconds; };
        };
        released |= std::erase_if(pictures, old(KeepPictureSeconds)) > 0;
        released |= std::erase_if(texts, old(KeepTextSeconds)) > 0;

        held.textures = 0;
        std::set<const Sheet*> counted;
        const auto count = [&](const auto& entry) {
            const Sheet& sheet = *entry.second.sheet;
            if (counted.insert(&sheet).second)
                held.textures += static_cast<std::int64_t>(sheet.size.x * sheet.size.y) * 4;
        };
        std::ranges::for_each(pictures, count);
        std::ranges::for_each(texts, count);
    }
    // The allocator would keep the freed pixels for whatever comes next, and the next scene's pictures,
    // which rarely fit the holes, would come on top of them: the pages go back to the system.
    if (released) malloc_trim(0);
}

}  // namespace engine
