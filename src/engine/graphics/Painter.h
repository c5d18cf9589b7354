#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Patches.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextLayout.h"

struct SDL_Renderer;

namespace engine {

struct Texture;

struct Vertex {
    Vec2 position{0};
    /// From (0, 0) at the picture's bottom left to (1, 1).
    Vec2 uv{0};
    Color color;
};

/// `toPixels` moved by less than half a pixel where a picture over `area`, `texels` in size, shows a texel a
/// pixel: then its texels lie on pixels, and it needs no filtering. Its offset may be any, as that of a layer
/// of the view that moves slower.
Affine OnWholePixels(const Affine& toPixels, const Rect& area, Vec2 texels);

/// Draws, back to front, in batches. Each call takes shapes in a local space and `place`, which maps that
/// space into the view; the view maps on to pixels, y up.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    void Begin(Vec2 pixels, Color background);
    void End();

    void SetView(const Affine& toPixels);
    /// What the screen shows of the view's space.
    Rect Visible() const;
    /// Multiplies every colour from here on.
    void SetLight(Color value) { light = value; }

    /// Until `PopClip`, nothing is drawn outside the upright rectangle around `area`.
    void PushClip(const Affine& place, const Rect& area);
    void PopClip();

    /// Stretches the picture over `area`, and shows only `part` of it, in fractions from its bottom left.
    void Picture(const Sprite& sprite, const Affine& place, const Rect& area, Color color,
                 const Rect& part = {0, 0, 1, 1});
    /// The borders keep their size, in art units, as far as `area` has room.
    void Sliced(const Sprite& sprite, const Affine& place, const Rect& area, Color color);
    /// Repeats the picture, `tile` in size, from the top left of `area`.
    void Tiled(const Sprite& sprite, const Affine& place, const Rect& area, Vec2 tile, Color color);
    /// A fraction of the picture, clockwise from twelve o'clock.
    void Radial(const Sprite& sprite, const Affine& place, const Rect& area, float fraction, Color color);
    void Fill(const Affine& place, const Rect& area, Color bottom, Color top);
    void Fill(const Affine& place, const Rect& area, Color color) { Fill(place, area, color, color); }
    /// In world units. An empty sprite gives plain colours.
    void Triangles(const Sprite& sprite, const Affine& place, std::span<const Vertex> vertices,
                   std::span<const int> indices, Color color);
    void Text(const TextLayout& layout, const Affine& place, Color color);

private:
    struct Batch;

    const Texture& TextureFor(const Sprite& sprite, const Affine& toPixels, Vec2 drawnSize, Drawn drawn);
    void Patches(const Texture& texture, const Affine& toPixels, const Rect& area, const Rect& part,
                 Color color);
    void Quad(const Affine& toPixels, const Rect& area, const Rect& part, Color bottom, Color top);
    void Use(const Texture* texture, bool opaque);
    void ApplyClip();

    std::unique_ptr<Batch> batch;
    Vec2 screen{0};
    float frameDensity = 1;
    Affine view;
    Color light;
    /// In pixels; the first is the screen.
    std::vector<Rect> clips;
};

}  // namespace engine
