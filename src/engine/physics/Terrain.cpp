/*
 * Turns a few points into a smooth ground line, and draws soil and an edge strip along it. `Awake`
 * samples the curve once at even steps into `surface`, which both the collider and the drawing
 * use, so what is seen and what is solid agree. `Draw` picks the pieces near the view by index,
 * gathers quads in `vertices` and `indices`, and flushes them once for each sprite, soil before
 * edge.
 */
#include "engine/physics/Terrain.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// Vertices stand on this grid, so that no piece of ground crosses the seam of a tile.
constexpr float Grid = 0.5F;
/// The soil starts a little under the line, where the edge hides its unsmoothed rim.
constexpr float SoilInset = 0.15F;

/// Where a piece from `x` starts within a tile, as a fraction of it.
float TileFraction(float x, float tile) { return x / tile - std::floor((x + Grid / 2) / tile); }

// Fades evenly down to a depth of 9 and stays at 0.72 below it; a depth of 4.5 gives 0.86.
Color ShadeAt(float depth) {
    constexpr float Darkest = 0.72F;
    constexpr float DarkestDepth = 9;
    const float light = Lerp(1.0F, Darkest, Clamp01(depth / DarkestDepth));
    return {light, light, light};
}

}  // namespace

void Read(const Value& value, HeightCurve& out) {
    constexpr float Farthest = 20000;
    Read(value, out.points);
    if (out.points.size() < 2) value.Fail("the ground needs at least two points");
    for (std::size_t i = 0; i < out.points.size(); ++i) {
        if (Length(out.points[i]) > Farthest) value.Item(i).Fail("the ground is too large");
        // `HeightAt` searches by x and divides by the distance between neighbours, so x must
        // strictly rise.
        if (i > 0 && out.points[i].x <= out.points[i - 1].x)
            value.Item(i).Fail("the ground must run from left to right");
    }
}

float HeightCurve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == points.size()) return 0;
    const Vec2 in = points[index] - points[index - 1];
    const Vec2 out = points[index + 1] - points[index];
    // The slopes differ in sign or one is flat: the point is a crest, a dip or the end of a level
    // stretch, and a level tangent keeps the curve from overshooting it.
    if (in.y * out.y <= 0) return 0;
    // Slopes of 1 and 3 give 2 / (1 + 1/3) = 1.5.
    return 2 / (in.x / in.y + out.x / out.y);  // the harmonic mean keeps the curve within its points
}

float HeightCurve::HeightAt(float x) const {
    const auto next = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
    // Outside the points the ground runs on level, which `Awake` relies on for its outermost
    // vertices.
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;

    const auto index = static_cast<std::size_t>(next - points.begin());
    const Vec2 from = points[index - 1];
    const Vec2 span = *next - from;
    const float t = (x - from.x) / span.x;
    // A cubic Hermite curve through both points with the slopes of `SlopeAt`. Between (0, 0) and
    // (4, 2) as the sole points both slopes are 0, so x = 1 gives t = 0.25 and a height of 2 *
    // 0.15625 = 0.3125.
    return from.y + span.y * t * t * (3 - 2 * t) +
           span.x * t * (1 - t) * (SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t);
}

void TerrainPath::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("path", path);
    fields.Required("edge", edge);
    fields.Required("soil", soil);
}

void TerrainPath::Awake() {
    // Rounded outwards to cover the whole path: one from 0.7 to 2.1 gets five vertices, from 0.5
    // to 2.5.
    const auto first = static_cast<int>(std::floor(path.Points().front().x / Grid));
    const auto last = static_cast<int>(std::ceil(path.Points().back().x / Grid));
    for (int step = first; step <= last; ++step) {
        // Computed from the whole step rather than summed up. `indexAt` in `Draw` depends on this
        // even spacing.
        const float x = static_cast<float>(step) * Grid;
        surface.emplace_back(x, path.HeightAt(x));
    }
    if (auto* collider = Owner().Get<ChainCollider>()) collider->SetPoints(surface);
}

void TerrainPath::Draw(Painter& painter) {
    const Rect view = Owner().LocalToWorld().Inverse().Bounds(painter.Visible());
    const auto indexAt = [&](float x) {
        return static_cast<std::size_t>(
            std::clamp((x - surface.front().x) / Grid, 0.0F, static_cast<float>(surface.size() - 1)));
    };
    // The strip leans sideways on slopes, so pieces just outside the view can still reach into it.
    const float margin = edge.WorldBox().height;
    const std::size_t first = indexAt(view.x - margin);
    const std::size_t last = indexAt(view.Max().x + margin);

    for (std::size_t i = first; i < last; ++i) AddSoil(surface[i], surface[i + 1], view.y);
    Flush(painter, soil);
    // Drawn after the soil to cover its upper rim.
    for (std::size_t i = first; i < last; ++i) AddEdge(i);
    Flush(painter, edge);
}

void TerrainPath::AddSoil(Vec2 left, Vec2 right, float floor) {
    const Vec2 tile = soil.WorldBox().Size();
    // With a tile 4 wide, a piece at 3.5 runs from 0.875 to 1 and the next, at 4, starts again at
    // 0. `TileFraction` adds half a grid step before rounding down, so a small error in x cannot
    // pick the wrong tile.
    const float u = TileFraction(left.x, tile.x);
    const auto rowAt = [&](float y) { return static_cast<int>(std::floor(y / tile.y)); };
    // Starts in the row of the higher end. With tiles 4 high, ends at 5 and 6 and a floor of -3,
    // the rows are 1, 0 and -1.
    for (int row = rowAt(std::max(left.y, right.y)); row >= rowAt(floor); --row) {
        const float bottom = static_cast<float>(row) * tile.y;
        const auto corner = [&](Vec2 top, float y, float atU) {
            // Cuts the tile off along the ground. The texture coordinate below uses the cut
            // height, so the picture is cropped and not squeezed: in row 1, a ground height of 5
            // gives y = 4.85 and 0.85 / 4 = 0.2125.
            y = std::min(y, top.y - SoilInset);
            return Vertex{{top.x, y}, {atU, (y - bottom) / tile.y}, ShadeAt(top.y - y)};
        };
        AddQuad({corner(left, bottom, u), corner(right, bottom, u + Grid / tile.x),
                 corner(right, bottom + tile.y, u + Grid / tile.x), corner(left, bottom + tile.y, u)});
    }
}

void TerrainPath::AddEdge(std::size_t index) {
    const Rect strip = edge.WorldBox();
    const float u = TileFraction(surface[index].x, strip.width);
    const auto corner = [&](std::size_t at, float v) {
        // Across several vertices, so that the strip does not fold over itself on a sharp crest.
        constexpr std::size_t Reach = 2;
        const Vec2 along =
            surface[std::min(at + Reach, surface.size() - 1)] - surface[std::max(at, Reach) - Reach];
        // `along` runs to the right, so its left-hand normal points out of the ground. It depends
        // on the vertex alone, so neighbouring pieces share their corners and leave no gap.
        const Vec2 up = Vec2{-along.y, along.x} / Length(along);
        return Vertex{surface[at] + up * (strip.y + v * strip.height),
                      {at == index ? u : u + Grid / strip.width, v}};
    };
    AddQuad({corner(index, 0), corner(index + 1, 0), corner(index + 1, 1), corner(index, 1)});
}

void TerrainPath::AddQuad(const std::array<Vertex, 4>& corners) {
    // Indices count from the vertices already there, so they must be added first. A second quad
    // gets 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void TerrainPath::Flush(Painter& painter, const Sprite& sprite) {
    painter.Triangles(sprite, Owner().LocalToWorld(), vertices, indices, color);
    // Both lists must be emptied together, or the next sprite would be drawn over these quads too.
    vertices.clear();
    indices.clear();
}

}  // namespace engine
