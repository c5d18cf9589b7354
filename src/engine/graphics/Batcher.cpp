#include "engine/graphics/Batcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Corners = Batcher::Corners;

/// A wide fill is cut into strips of this many pixels, each of which can follow the skyline.
constexpr float StripWidth = 64;

bool HasUprightSides(const Corners& quad) {
    return quad[0].position.x == quad[3].position.x && quad[1].position.x == quad[2].position.x &&
           quad[0].position.x < quad[1].position.x;
}

bool IsUprightRectangle(const Corners& quad) {
    return HasUprightSides(quad) && quad[0].position.y == quad[1].position.y &&
           quad[2].position.y == quad[3].position.y && quad[0].position.y < quad[3].position.y;
}

/// The vertex at `position`, a fraction `t` of the way from `a` to `b`.
SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t, SDL_FPoint position) {
    const auto byte = [t](float from, float to) {
        return static_cast<Uint8>(std::lrint(from + (to - from) * t));
    };
    return {position,
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {std::lerp(a.tex_coord.x, b.tex_coord.x, t), std::lerp(a.tex_coord.y, b.tex_coord.y, t)}};
}

SDL_Vertex AtX(const SDL_Vertex& left, const SDL_Vertex& right, float x) {
    return Mix(left, right, (x - left.position.x) / (right.position.x - left.position.x),
               {x, left.position.y});
}

SDL_Vertex AtY(const SDL_Vertex& bottom, const SDL_Vertex& top, float y) {
    return Mix(bottom, top, (y - bottom.position.y) / (top.position.y - bottom.position.y),
               {top.position.x, y});
}

/// In pixels, the part of the shape's bounding box that lies on the screen, as a share of the shape.
double AreaOnScreen(const Corners& corners, int count, Vec2 screen) {
    double twice = 0;
    SDL_FPoint low = corners[0].position;
    SDL_FPoint high = low;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint a = corners[static_cast<std::size_t>(i)].position;
        const SDL_FPoint b = corners[static_cast<std::size_t>((i + 1) % count)].position;
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        low = {std::min(low.x, a.x), std::min(low.y, a.y)};
        high = {std::max(high.x, a.x), std::max(high.y, a.y)};
    }
    const double box = static_cast<double>(high.x - low.x) * (high.y - low.y);
    const double seen =
        std::max(0.0F, std::min(high.x, screen.x) - std::max(low.x, 0.0F)) *
        static_cast<double>(std::max(0.0F, std::min(high.y, screen.y) - std::max(low.y, 0.0F)));
    return box > 0 ? std::abs(twice) / 2 * seen / box : 0;
}

}  // namespace

Batcher::Batcher(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Batcher::KeepVisible(const Shape& shape, float screenWidth) {
    const Corners& quad = shape.corners;
    if (shape.triangle || !IsUprightRectangle(quad)) return visible.push_back(shape);

    const auto keep = [&](float left, float right, float hiddenBelow) {
        if (hiddenBelow >= quad[3].position.y) return;
        Corners part{AtX(quad[0], quad[1], left), AtX(quad[0], quad[1], right), AtX(quad[3], quad[2], right),
                     AtX(quad[3], quad[2], left)};
        // The software renderer stretches pictures by whole texels, so a trimmed one would shift.
        if (hiddenBelow > std::max(quad[0].position.y, 0.0F) && !(software && shape.style.texture)) {
            part[0] = AtY(part[0], part[3], hiddenBelow);
            part[1] = AtY(part[1], part[2], hiddenBelow);
        }
        visible.push_back({shape.style, part, false});
    };
    const auto hiddenBelow = [&](float left, float right) {
        return std::max(std::floor(skyline.HiddenBelow(left, right)), quad[0].position.y);
    };

    const float end = quad[1].position.x;
    if (shape.style.texture) return keep(quad[0].position.x, end, hiddenBelow(quad[0].position.x, end));

    // Neighbouring strips that are hidden alike stay in one piece.
    const float last = std::min(end, screenWidth);
    float start = std::max(quad[0].position.x, 0.0F);
    std::optional<float> height;
    for (float left = start; left < last;) {
        const float right = std::min((std::floor(left / StripWidth) + 1) * StripWidth, last);
        const float next = hiddenBelow(left, right);
        if (height && *height != next) keep(std::exchange(start, left), left, *height);
        height = next;
        left = right;
    }
    if (height) keep(start, last, *height);
}

void Batcher::NoteCover(const Shape& shape) {
    const Corners& quad = shape.corners;
    if (!shape.style.opaque || shape.style.clip || shape.triangle || !HasUprightSides(quad)) return;
    const float bottom = std::max(quad[0].position.y, quad[1].position.y);
    const float top = std::min(quad[2].position.y, quad[3].position.y);
    if (bottom < top) skyline.Cover(Rect::Between({quad[0].position.x, bottom}, {quad[1].position.x, top}));
}

void Batcher::Draw(Vec2 screen) {
    skyline.Reset(static_cast<int>(screen.x));
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        KeepVisible(*shape, screen.x);
        NoteCover(*shape);
    }

    filled = {};
    for (auto shape = visible.rbegin(); shape != visible.rend(); ++shape) {
        const double area = AreaOnScreen(shape->corners, shape->triangle ? 3 : 4, screen);
        (shape->style.texture ? filled.textured : filled.plain) += area;
        if (!shape->style.opaque) filled.blended += area;
        const auto first = static_cast<int>(vertices.size());
        for (SDL_Vertex vertex : shape->corners) {
            vertex.position.y = screen.y - vertex.position.y;
            vertices.push_back(vertex);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2});
        if (!shape->triangle) indices.insert(indices.end(), {first, first + 2, first + 3});

        const auto next = std::next(shape);
        if (next == visible.rend() || next->style != shape->style) Flush(shape->style, screen.y);
    }
    shapes.clear();
    visible.clear();
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderFlush(&renderer);
}

void Batcher::Flush(const Style& style, float screenHeight) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const Rect clip = style.clip.value_or(Rect{});
    const SDL_Rect rect{whole(clip.x), whole(screenHeight - clip.Max().y), whole(clip.width),
                        whole(clip.height)};
    SDL_RenderSetClipRect(&renderer, style.clip ? &rect : nullptr);

    const SDL_BlendMode blend = style.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (style.texture) {
        SDL_SetTextureBlendMode(style.texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, blend);
    }
    ++filled.calls;
    filled.triangles += static_cast<int>(indices.size() / 3);
    SDL_RenderGeometry(&renderer, style.texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace engine
