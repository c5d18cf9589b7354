#include "engine/graphics/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {
namespace {

/// The rasteriser's corners lie on half pixels.
constexpr std::int64_t StepsAPixel = 2;
/// Half of what its sums hold, so that the rounding of the corners cannot tip one over.
constexpr std::int64_t Limit = std::int64_t{1} << 30;
/// Farther out than this, a corner is not even taken as a whole number of steps.
constexpr float FarthestCorner = 1 << 24;
/// Pieces are cut no finer than this many steps squared, whatever they hold.
constexpr std::int64_t SmallestPiece = 64;

using Triangle = std::array<SDL_Vertex, 3>;

/// In the rasteriser's steps, as it rounds: towards zero, then to half pixels.
std::int64_t Steps(float pixels) { return static_cast<std::int64_t>(pixels) * StepsAPixel; }

/// In steps squared: twice the triangle's area, as the rasteriser's cross product gives it.
std::int64_t TwiceArea(const Triangle& corners) {
    const auto x = [&](int i) { return Steps(corners[static_cast<std::size_t>(i)].position.x); };
    const auto y = [&](int i) { return Steps(corners[static_cast<std::size_t>(i)].position.y); };
    return std::abs((x(1) - x(0)) * (y(2) - y(0)) - (y(1) - y(0)) * (x(2) - x(0)));
}

/// `texture` is zero for plain shapes.
bool IsWithinRange(const Triangle& corners, SDL_Point texture) {
    std::array<std::int64_t, 3> xs{};
    std::array<std::int64_t, 3> ys{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const SDL_FPoint at = corners[i].position;
        if (!(std::abs(at.x) < FarthestCorner && std::abs(at.y) < FarthestCorner)) return false;
        xs[i] = Steps(at.x);
        ys[i] = Steps(at.y);
    }
    // Each pixel's weights are cross products within the triangle's box: two products of its sides.
    const std::int64_t width = std::ranges::max(xs) - std::ranges::min(xs);
    const std::int64_t height = std::ranges::max(ys) - std::ranges::min(ys);
    if (2 * width * height > Limit) return false;
    if (texture.x == 0) return true;
    // Each pixel's texel starts from a corner's texel times twice the area.
    std::int64_t texel = 0;
    for (const SDL_Vertex& corner : corners) {
        texel = std::max({texel, std::abs(static_cast<std::int64_t>(corner.tex_coord.x * texture.x)),
                          std::abs(static_cast<std::int64_t>(corner.tex_coord.y * texture.y))});
    }
    return texel * TwiceArea(corners) <= Limit;
}

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto byte = [t](Uint8 from, Uint8 to) {
        return static_cast<Uint8>(std::lrint(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
    };
    return {{std::lerp(a.position.x, b.position.x, t), std::lerp(a.position.y, b.position.y, t)},
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {std::lerp(a.tex_coord.x, b.tex_coord.x, t), std::lerp(a.tex_coord.y, b.tex_coord.y, t)}};
}

/// What of a convex polygon lies on the inner side of an edge of the surface: `side` is how far a point lies
/// within, negative outside.
template <class Side>
std::vector<SDL_Vertex> KeepInside(const std::vector<SDL_Vertex>& polygon, Side side) {
    std::vector<SDL_Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& from = polygon[i];
        const SDL_Vertex& to = polygon[(i + 1) % polygon.size()];
        const float a = side(from.position);
        const float b = side(to.position);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(Between(from, to, a / (a - b)));
    }
    return kept;
}

std::vector<SDL_Vertex> OnSurface(const Triangle& corners, SDL_Point surface) {
    const auto width = static_cast<float>(surface.x);
    const auto height = static_cast<float>(surface.y);
    std::vector<SDL_Vertex> polygon(corners.begin(), corners.end());
    polygon = KeepInside(polygon, [](SDL_FPoint at) { return at.x; });
    polygon = KeepInside(polygon, [width](SDL_FPoint at) { return width - at.x; });
    polygon = KeepInside(polygon, [](SDL_FPoint at) { return at.y; });
    return KeepInside(polygon, [height](SDL_FPoint at) { return height - at.y; });
}

struct Cutter {
    /// Halves the triangle across its longest side until each piece is within range.
    void Add(const Triangle& corners) {
        const std::int64_t area = TwiceArea(corners);
        if (IsWithinRange(corners, texture) || area < SmallestPiece) {
            if (area == 0) return;
            for (const SDL_Vertex& corner : corners) {
                indices.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(corner);
            }
            return;
        }
        const auto length = [&](std::size_t i) {
            const SDL_FPoint a = corners[i].position;
            const SDL_FPoint b = corners[(i + 1) % 3].position;
            return std::hypot(b.x - a.x, b.y - a.y);
        };
        std::size_t longest = 0;
        for (std::size_t i = 1; i < 3; ++i) {
            if (length(i) > length(longest)) longest = i;
        }
        const SDL_Vertex& a = corners[longest];
        const SDL_Vertex& b = corners[(longest + 1) % 3];
        const SDL_Vertex& c = corners[(longest + 2) % 3];
        const SDL_Vertex middle = Between(a, b, 0.5F);
        Add({a, middle, c});
        Add({middle, b, c});
    }

    std::vector<SDL_Vertex>& vertices;
    std::vector<int>& indices;
    SDL_Point texture;
};

}  // namespace

void KeepWithinSoftwareRange(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Point surface,
                             SDL_Point texture) {
    const std::size_t count = indices.size() - indices.size() % 3;
    std::vector<int> kept;
    kept.reserve(indices.size());
    Cutter cutter{vertices, kept, texture};
    for (std::size_t i = 0; i < count; i += 3) {
        const auto corner = [&](std::size_t k) { return vertices[static_cast<std::size_t>(indices[i + k])]; };
        const Triangle corners{corner(0), corner(1), corner(2)};
        if (IsWithinRange(corners, texture)) {
            kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                        indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
            continue;
        }
        const std::vector<SDL_Vertex> polygon = OnSurface(corners, surface);
        for (std::size_t k = 2; k < polygon.size(); ++k) cutter.Add({polygon[0], polygon[k - 1], polygon[k]});
    }
    indices = std::move(kept);
}

void ReachLastTexels(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Point texture) {
    if (texture.x == 0) return;
    // Each triangle moves its own corners.
    std::vector<SDL_Vertex> own;
    own.reserve(indices.size());
    for (const int index : indices) own.push_back(vertices[static_cast<std::size_t>(index)]);
    const auto reach = [](std::span<SDL_Vertex> corners, float SDL_FPoint::*axis, int texels) {
        const auto texel = [&](const SDL_Vertex& corner) {
            return static_cast<int>(corner.tex_coord.*axis * static_cast<float>(texels));
        };
        // The corner's texel is found by cutting off the fraction, which takes 2.9999 for 2.
        constexpr float Whole = 1.0F / 256;
        for (SDL_Vertex& corner : corners) {
            float& coordinate = corner.tex_coord.*axis;
            const float exact = std::round(coordinate * static_cast<float>(texels));
            if (std::abs(coordinate * static_cast<float>(texels) - exact) > Whole) continue;
            while (static_cast<float>(texel(corner)) < exact) coordinate = std::nextafter(coordinate, 2.0F);
        }
        const auto [first, last] = std::ranges::minmax(corners, {}, texel);
        const int end = texel(last);
        if (texel(first) == end || end >= texels) return;
        for (SDL_Vertex& corner : corners) {
            if (texel(corner) != end) continue;
            float& coordinate = corner.tex_coord.*axis;
            coordinate = std::nextafter(coordinate + 1.0F / static_cast<float>(texels), 0.0F);
            while (texel(corner) <= end) coordinate = std::nextafter(coordinate, 2.0F);
        }
    };
    for (std::size_t i = 0; i + 3 <= own.size(); i += 3) {
        const std::span<SDL_Vertex> corners(&own[i], 3);
        reach(corners, &SDL_FPoint::x, texture.x);
        reach(corners, &SDL_FPoint::y, texture.y);
    }
    vertices = std::move(own);
    indices.resize(vertices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
}

}  // namespace engine
