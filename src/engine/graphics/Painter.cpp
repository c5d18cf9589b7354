/*
 * Turns sprites, fills, meshes and texts into textured quads and triangles in pixels, which a
 * Batcher collects between Begin and End and draws at the end. A drawing call combines the view
 * with its own place, picks a texture of fitting density, sets the shared style through Use and
 * then adds shapes that take that style. The clip stack, the light and the view are state that
 * applies to whatever is added after they change.
 */
#include "engine/graphics/Painter.h"

#include <array>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Textures.h"

namespace engine {
namespace {

constexpr Vec2 ReferenceFrame{1280, 720};
constexpr Rect Whole{0, 0, 1, 1};

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lrint(Clamp01(channel) * 255)); }

bool IsEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

Color ToColor(Pixels::Pixel pixel) {
    const auto unit = [](float byte) { return byte / 255; };
    return {unit(pixel.r), unit(pixel.g), unit(pixel.b), unit(pixel.a)};
}

/// `uv` in fractions of the picture, which lies on `area` of its texture.
SDL_Vertex ToVertex(Vec2 pixel, Vec2 uv, Color color, const Rect& area) {
    return {{pixel.x, pixel.y},
            {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
            {area.x + Clamp01(uv.x) * area.width, area.y + Clamp01(1 - uv.y) * area.height}};
}

// Takes `part` in fractions of `area`: the part from 0.5 to 1 of an area from 10 to 30 runs from
// 20 to 30.
Rect PartOf(const Rect& area, const Rect& part) {
    return Rect::Between(area.Min() + part.Min() * area.Size(), area.Min() + part.Max() * area.Size());
}

}  // namespace

// Moves a picture onto whole pixels only if it is upright and drawn at one texel per pixel, within
// a ten-thousandth of its size; otherwise the transform comes back unchanged. Only the origin
// moves, never the scale: a corner at 10.3 goes to 10, one at 10.5 to 11.
Affine OnWholePixels(const Affine& toPixels, const Rect& area, Vec2 texels) {
    constexpr float Exact = 1e-4F;
    const Vec2 pixels{std::abs(toPixels.x.x) * area.width, std::abs(toPixels.y.y) * area.height};
    if (!toPixels.IsUpright() || std::abs(pixels.x - texels.x) > Exact * texels.x ||
        std::abs(pixels.y - texels.y) > Exact * texels.y)
        return toPixels;
    // Halves go up alike everywhere, so that an outline and its text, whole pixels apart, move alike.
    const Vec2 corner = toPixels.Point(area.Min());
    Affine placed = toPixels;
    placed.origin += Vec2{std::floor(corner.x + 0.5F), std::floor(corner.y + 0.5F)} - corner;
    return placed;
}

struct Painter::Batch {
    explicit Batch(SDL_Renderer& renderer) : renderer(renderer), textures(renderer), shapes(renderer) {}

    SDL_Renderer& renderer;
    Textures textures;
    Batcher shapes;
    Batcher::Style style;
    /// Where the picture of `style` lies on its texture.
    Rect area = Whole;
    SDL_Color background{};
};

Painter::Painter(SDL_Renderer& renderer) : batch(std::make_unique<Batch>(renderer)) {}
// Defaulted here because destroying the batch needs the complete type, which only this file has.
Painter::~Painter() = default;

// Starts a frame and resets the light and the clips. The density is the screen's height over 720,
// taken up to the next quarter with a little tolerance: 1080 gives 1.5, 725 still gives 1, and 730
// gives 1.25.
void Painter::Begin(Vec2 pixels, Color background) {
    // Shapes hold bare texture handles until End draws them, so textures are released here, before
    // the new frame adds any.
    batch->textures.ReleaseUnused();
    screen = pixels;
    // In quarters, so that dragging the window's edge does not remake every texture at every frame.
    frameDensity = std::ceil(4 * pixels.y / ReferenceFrame.y - 0.05F) / 4;
    light = Color::White();
    // The bottom entry is the whole screen. It must stay for the entire frame, as the drawing
    // calls read clips.back(); each PopClip therefore needs its own PushClip.
    clips.assign(1, Rect::Between({0, 0}, pixels));
    ApplyClip();
    batch->background = {Byte(background.r), Byte(background.g), Byte(background.b), 255};
}

void Painter::End() { batch->shapes.Draw(screen, batch->background); }

void Painter::SetView(const Affine& toPixels) { view = toPixels; }
// The current clip carried back into world units; for a turned view this is the box around it, so
// it can be larger than what is seen.
Rect Painter::Visible() const { return view.Inverse().Bounds(clips.back()); }

void Painter::PushClip(const Affine& place, const Rect& area) {
    // Intersecting with the clip below means that a nested clip can only shrink what shows. A
    // turned area clips to the upright box around it.
    clips.push_back(Intersection(clips.back(), (view * place).Bounds(area)));
    ApplyClip();
}

void Painter::PopClip() {
    clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    // With only the screen's own entry left no clip is set, so unclipped shapes compare equal in
    // style.
    batch->style.clip = clips.size() > 1 ? std::optional(clips.back()) : std::nullopt;
}

// Must run before vertices are made, since they read the texture's area from the batch. Without a
// texture the area is the unit square.
void Painter::Use(const Texture* texture, bool opaque) {
    batch->style.texture = texture ? texture->Handle() : nullptr;
    batch->area = texture ? texture->area : Whole;
    batch->style.opaque = opaque;
}

// `area` is in the units that `toPixels` takes and `part` in fractions of the picture. Quads
// outside the current clip are dropped here, and the light is multiplied in.
void Painter::Quad(const Affine& toPixels, const Rect& area, const Rect& part, Color bottom, Color top) {
    if (!toPixels.Bounds(area).Overlaps(clips.back())) return;
    // The software renderer cuts the place and the size of an upright quad down apart, which opens gaps.
    const bool snap = batch->shapes.IsSoftware() && toPixels.IsUpright();
    const auto vertex = [&](Vec2 corner, Color color) {
        Vec2 pixel = toPixels.Point(area.Min() + corner * area.Size());
        // Each corner is rounded by itself, so neighbours that share an edge land on the same
        // pixel.
        if (snap) pixel = {std::round(pixel.x), std::round(pixel.y)};
        return ToVertex(pixel, part.Min() + corner * part.Size(), color * light, batch->area);
    };
    batch->shapes.Add(batch->style, {vertex({0, 0}, bottom), vertex({1, 0}, bottom), vertex({1, 1}, top),
                                     vertex({0, 1}, top)});
}

const Texture& Painter::TextureFor(const Sprite& sprite, const Affine& toPixels, Vec2 drawnSize,
                                   Drawn drawn) {
    // Pixels per unit of the sprite along each axis, of which the larger counts. A box of 2 by 2
    // units drawn 4 by 2 at 40 pixels per unit gives 80 and 40, so 80 is asked for.
    const Vec2 density = Vec2{Length(toPixels.x), Length(toPixels.y)} * drawnSize / sprite.Box().Size();
    return batch->textures.Of(sprite, std::max(density.x, density.y), frameDensity, drawn);
}

// Draws `part` of a picture that would fill `area` as a whole. Each patch is cut to `part`, and
// the same fractions then give both its place and its texture coordinates, so a cut picture is
// cropped, not squeezed.
void Painter::Patches(const Texture& texture, const Affine& toPixels, const Rect& area, const Rect& part,
                      Color color) {
    // Slanted patches that meet in a T leave cracks between them, so a turned picture does without them.
    if (!toPixels.IsUpright()) {
        const Rect shown = Intersection(Whole, part);
        if (IsEmpty(shown)) return;
        Use(&texture, false);
        Quad(toPixels, PartOf(area, shown), shown, color, color);
        return;
    }
    const Affine placed = OnWholePixels(toPixels, area, texture.size);
    for (std::size_t i = 0; i < texture.patches.size(); ++i) {
        const Patch& patch = texture.patches[i];
        const Rect shown = Intersection(patch.part, part);
        if (IsEmpty(shown)) continue;
        // A wash is a vertical gradient over the whole patch. If `part` leaves only the upper
        // half, the colours start halfway between bottom and top instead of at the bottom.
        const auto colorAt = [&](float y) {
            if (!patch.wash) return color;
            return color * Lerp(ToColor(patch.wash->bottom), ToColor(patch.wash->top),
                                (y - patch.part.y) / patch.part.height);
        };
        Use(patch.wash ? nullptr : &texture, patch.opaque && color.a >= 1);
        // Has to follow Use, which sets the area of the whole texture.
        if (!patch.wash && !texture.patchAreas.empty()) batch->area = texture.patchAreas[i];
        Quad(placed, PartOf(area, shown), shown, colorAt(shown.y), colorAt(shown.Max().y));
    }
}

void Painter::Picture(const Sprite& sprite, const Affine& place, const Rect& area, Color color,
                      const Rect& part) {
    const Affine toPixels = view * place;
    const Rect pixels = toPixels.Bounds(area);
    // These tests come before TextureFor, so a picture that cannot show asks for no texture.
    if (!sprite || color.a <= 0 || IsEmpty(pixels) || !pixels.Overlaps(clips.back())) return;
    const auto drawn = toPixels.IsUpright() ? Drawn::InPatches : Drawn::Whole;
    Patches(TextureFor(sprite, toPixels, area.Size(), drawn), toPixels, area, part, color);
}

// Draws nine pieces: the corners keep their proportions while the edges and the middle stretch. If
// the borders do not fit, all shrink by one factor: borders of 2 and 2 in a width of 2 become
// about 1 each.
void Painter::Sliced(const Sprite& sprite, const Affine& place, const Rect& area, Color color) {
    const Affine toPixels = view * place;
    if (!sprite || color.a <= 0 || IsEmpty(area)) return;
    const Vec2 size = sprite.Box().Size();
    const Vec2 low{sprite.Slices().left, sprite.Slices().bottom};
    const Vec2 high{sprite.Slices().right, sprite.Slices().top};
    // The small addend keeps a sprite without borders from dividing by zero.
    const Vec2 room = area.Size() / (low + high + Vec2{1e-3F});
    const float shrink = std::min({1.0F, room.x, room.y});

    // Four cuts through the picture, in fractions, pair with four edges on the area; piece x, y
    // lies between entries x and x + 1, and y and y + 1.
    const std::array cuts{Vec2{0}, low / size, 1.0F - high / size, Vec2{1}};
    const std::array edges{area.Min(), area.Min() + low * shrink, area.Max() - high * shrink, area.Max()};
    // The density follows the size at which the borders are drawn, not the stretched area.
    const Texture& texture = TextureFor(sprite, toPixels, size * shrink, Drawn::Whole);
    Use(&texture, false);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Quad(toPixels, Rect::Between({edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}),
                 Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}), color, color);
        }
    }
}

// Tiles start at the top left of the area, with rows counted downwards, and only those that reach
// into the clip are visited. `tile` must be positive on both axes, as it divides.
void Painter::Tiled(const Sprite& sprite, const Affine& place, const Rect& area, Vec2 tile, Color color) {
    const Rect seen = Intersection(area, (view * place).Inverse().Bounds(clips.back()));
    if (!sprite || IsEmpty(seen)) return;
    const auto index = [](float tiles) { return static_cast<int>(std::floor(tiles)); };
    const float top = area.Max().y;
    for (int row = index((top - seen.Max().y) / tile.y); row <= index((top - seen.y) / tile.y); ++row) {
        for (int column = index((seen.x - area.x) / tile.x);
             column <= index((seen.Max().x - area.x) / tile.x); ++column) {
            const Vec2 corner = Vec2{area.x, top} + Vec2{column, -row - 1} * tile;
            // The area in fractions of this tile, which crops tiles that stick out. If the area is
            // 2.5 tiles wide, the third column keeps only its left half.
            const Rect inside = Rect::Between((area.Min() - corner) / tile, (area.Max() - corner) / tile);
            Picture(sprite, place, Rect::Between(corner, corner + tile), color, Intersection(inside, Whole));
        }
    }
}

// Shows a clockwise pie of the picture that starts at the top middle, as a fan around the centre.
// A fraction of 0.3 gives three sectors, the last ending at 0.3; anything above 1 gives the full
// picture.
void Painter::Radial(const Sprite& sprite, const Affine& place, const Rect& area, float fraction,
                     Color color) {
    if (!sprite || fraction <= 0) return;
    const Affine toPixels = view * place;
    Use(&TextureFor(sprite, toPixels, area.Size(), Drawn::Whole), false);
    const auto vertex = [&](Vec2 uv) {
        return ToVertex(toPixels.Point(area.Min() + uv * area.Size()), uv, color * light, batch->area);
    };
    // Dividing by the longer component pushes the ray out to the border of the unit square: 0.125
    // turns give the corner 1, 1 and 0.25 turns the point 1, 0.5.
    const auto onEdge = [](float turns) {
        const Vec2 ray{std::sin(2 * Pi * turns), std::cos(2 * Pi * turns)};
        return 0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    constexpr int Sectors = 8;  // one between each corner and the middle of a side
    for (int sector = 0; sector < Sectors && static_cast<float>(sector) < fraction * Sectors; ++sector) {
        batch->shapes.Add(batch->style, vertex({0.5F, 0.5F}),
                          vertex(onEdge(static_cast<float>(sector) / Sectors)),
                          vertex(onEdge(std::min(static_cast<float>(sector + 1) / Sectors, fraction))));
    }
}

void Painter::Fill(const Affine& place, const Rect& area, Color bottom, Color top) {
    if (bottom.a <= 0 && top.a <= 0) return;
    // Opaque only if both ends are, since an opaque shape may hide what lies behind it.
    Use(nullptr, bottom.a >= 1 && top.a >= 1);
    Quad(view * place, area, Whole, bottom, top);
}

void Painter::Triangles(const Sprite& sprite, const Affine& place, std::span<const Vertex> vertices,
                        std::span<const int> indices, Color color) {
    const Affine toPixels = view * place;
    const Texture* texture =
        sprite ? &TextureFor(sprite, toPixels, sprite.WorldBox().Size(), Drawn::Whole) : nullptr;
    const bool solid =
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    // The vertex colours, the tint and the texture must all be opaque before the mesh may hide
    // anything.
    Use(texture, solid && color.a >= 1 && (!texture || texture->opaque));

    const auto corner = [&](std::size_t index) {
        const Vertex& vertex = vertices[static_cast<std::size_t>(indices[index])];
        return ToVertex(toPixels.Point(vertex.position), vertex.uv, vertex.color * color * light,
                        batch->area);
    };
    // Indices left over after the last full three are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Two triangles that make a quad stay together, as only quads can hide what is behind them.
        if (i + 5 < indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2]) {
            // Indices 0, 1, 2, 0, 2, 3 become the quad 0, 1, 2, 3; the extra step then skips the
            // second triangle.
            batch->shapes.Add(batch->style, {corner(i), corner(i + 1), corner(i + 2), corner(i + 5)});
            i += 3;
        } else {
            batch->shapes.Add(batch->style, corner(i), corner(i + 1), corner(i + 2));
        }
    }
}

void Painter::Text(const TextLayout& layout, const Affine& place, Color color) {
    const Affine toPixels = view * place;
    const float exactSize = layout.FontSize() * Length(toPixels.y);
    if (color.a <= 0 || exactSize < 2) return;

    // Small sizes are set exactly and large ones in steps, so that a growing text is not set at every frame.
    constexpr float StepsFrom = 48;
    constexpr float Step = 1.26F;
    constexpr float Largest = 600;
    // An exact size of 30.4 is set at 30. For 100 the steps run 48, 60, 76, 96, 121 and stop
    // there, and the quad scales the picture back down.
    float size = std::min(std::round(exactSize), StepsFrom);
    while (size < std::min(exactSize, Largest) - 1) size = std::round(size * Step);
    const float unitsPerPixel = layout.FontSize() / size;

    const auto draw = [&](const TextLayout::Run& run, int outline, Color ink) {
        if (!toPixels.Bounds(run.area).Overlaps(clips.back())) return;
        const Texture& texture = batch->textures.Of(run.text, run.face, static_cast<int>(size), outline);
        // An outlined picture is larger by `outline` pixels on every side, so its corner moves out
        // by as many to keep the letters in place.
        const Vec2 topLeft = Vec2{run.area.x, run.area.Max().y} + Vec2{-outline, outline} * unitsPerPixel;
        const Vec2 extent = texture.size * unitsPerPixel;
        Patches(texture, toPixels, {topLeft.x, topLeft.y - extent.y, extent.x, extent.y}, Whole, ink);
    };
    const TextStyle& style = layout.Style();
    // Rounding up gives even the thinnest outline one pixel.
    const auto outline = static_cast<int>(std::ceil(style.outline / unitsPerPixel));
    // All outlines go first, so that none covers the letters of a neighbouring run.
    for (const auto& run : layout.Runs()) {
        if (outline > 0) draw(run, outline, style.outlineColor.WithAlpha(style.outlineColor.a * color.a));
    }
    // A run's own colour replaces the given one, but the alpha still comes from `color`, so the
    // whole text fades together.
    for (const auto& run : layout.Runs()) draw(run, 0, run.color.value_or(color).WithAlpha(color.a));
}

}  // namespace engine
