#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Tallies.h"
#include "engine/graphics/Sdl.h"
#include "engine/graphics/Skyline.h"

namespace engine {

/// Collects a frame's shapes, cuts away what later ones hide, and hands the rest to SDL in few calls.
class Batcher {
public:
    /// All that shapes must share to be drawn in one call.
    struct Style {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        /// In pixels, y up.
        std::optional<Rect> clip;

        bool operator==(const Style&) const = default;
    };

    /// In pixels, y up. A quad runs from its bottom left against the clock.
    using Corners = std::array<SDL_Vertex, 4>;

    explicit Batcher(SDL_Renderer& renderer);

    bool IsSoftware() const { return software; }

    void Add(const Style& style, const Corners& quad) { shapes.push_back({style, quad, false}); }
    void Add(const Style& style, SDL_Vertex a, SDL_Vertex b, SDL_Vertex c) {
        shapes.push_back({style, {a, b, c, c}, true});
    }

    /// Draws all that was added since the last time over `background`, which fills what no opaque shape
    /// hides. The textures must still exist.
    void Draw(Vec2 screen, SDL_Color background);

private:
    struct Shape {
        Style style;
        Corners corners;
        bool triangle;
        /// In pixels, what it covers on the screen; set once it is known to be visible.
        double area = 0;
        /// Whether its texture is sampled at the nearest texel rather than filtered.
        bool nearest = false;
    };

    /// Shapes that share a style and a filtering and are drawn in one call, the box around what they cover,
    /// and the box of each.
    struct Batch {
        Style style;
        bool nearest = false;
        Rect area;
        std::vector<Rect> boxes;

        bool Overlaps(const Rect& box) const;
    };

    /// Whether any of it may show.
    bool KeepVisible(const Shape& shape, Vec2 screen);
    /// The visible shapes in the order to draw them, each with the number of its batch.
    std::span<const std::pair<std::size_t, const Shape*>> InBatches();
    void NoteCover(const Shape& shape);
    /// Linear filtering costs a software rasteriser much, and shows the same as the nearest texel where each
    /// pixel of a picture lies on one texel: such shapes of the visible ones are drawn without it, even where
    /// others of their texture need it.
    void ChooseFiltering();
    static bool ShowsTexelForPixel(const Shape& shape);
    void Flush(const Style& style, bool nearest, Vec2 screen);

    SDL_Renderer& renderer;
    FilledPixels& filled = Service<FilledPixels>();
    bool software = false;
    Skyline skyline;
    /// Back to front.
    std::vector<Shape> shapes;
    /// Front to back.
    std::vector<Shape> visible;
    /// The first `batchCount` are this frame's; the others keep the room of their boxes for the next.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<std::pair<std::size_t, const Shape*>> order;
    /// Of the pixels of a texture's shapes in the frame, those that show a texel for a pixel and the others.
    struct Filtering {
        double exact = 0;
        double filtered = 0;
        /// Whether all of them show the nearest texel.
        bool nearest = false;
    };
    std::unordered_map<SDL_Texture*, Filtering> filtering;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
