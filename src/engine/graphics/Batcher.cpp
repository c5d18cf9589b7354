#include "engine/graphics/Batcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/SoftwareTriangles.h"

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

float ShareOfHeight(const SDL_Vertex& bottom, const SDL_Vertex& top, float y) {
    return (y - bottom.position.y) / (top.position.y - bottom.position.y);
}

SDL_Vertex AtY(const SDL_Vertex& bottom, const SDL_Vertex& top, float y) {
    return Mix(bottom, top, ShareOfHeight(bottom, top, y), {top.position.x, y});
}

/// Whether a gradient cut at `y` keeps its colours: a vertex holds whole bytes, and the rasteriser would
/// blend from the rounded one.
bool CutsCleanly(const SDL_Vertex& bottom, const SDL_Vertex& top, float y) {
    constexpr float Exact = 1e-3F;
    const float t = ShareOfHeight(bottom, top, y);
    const auto clean = [t](float from, float to) {
        const float value = from + (to - from) * t;
        return std::abs(value - std::round(value)) < Exact;
    };
    return clean(bottom.color.r, top.color.r) && clean(bottom.color.g, top.color.g) &&
           clean(bottom.color.b, top.color.b) && clean(bottom.color.a, top.color.a);
}

/// The smallest upright rectangle around the corners; a triangle's last corner repeats its third.
Rect Bounds(const Corners& corners) {
    SDL_FPoint low = corners[0].position;
    SDL_FPoint high = low;
    for (const SDL_Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return Rect::Between({low.x, low.y}, {high.x, high.y});
}

/// In pixels, the part of the shape's bounding box that lies on the screen, as a share of the shape.
double AreaOnScreen(const Corners& corners, int count, Vec2 screen) {
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint a = corners[static_cast<std::size_t>(i)].position;
        const SDL_FPoint b = corners[static_cast<std::size_t>((i + 1) % count)].position;
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const Rect box = Bounds(corners);
    const Rect seen = Intersection(box, Rect::Between({0, 0}, screen));
    const double area = static_cast<double>(box.width) * box.height;
    return area > 0 ? std::abs(twice) / 2 * (static_cast<double>(seen.width) * seen.height) / area : 0;
}

}  // namespace

Batcher::Batcher(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Batcher::KeepVisible(const Shape& shape, Vec2 screen) {
    const Corners& quad = shape.corners;
    if (shape.triangle || !IsUprightRectangle(quad)) {
        visible.push_back(shape);
        return true;
    }

    const Skyline::Span whole{quad[0].position.y, quad[3].position.y};
    bool kept = false;
    const auto keep = [&](float left, float right, Skyline::Span shown) {
        if (shown.IsEmpty()) return;
        kept = true;
        const Corners cut{AtX(quad[0], quad[1], left), AtX(quad[0], quad[1], right),
                          AtX(quad[3], quad[2], right), AtX(quad[3], quad[2], left)};
        Corners part = cut;
        // The software renderer stretches pictures by whole texels, so a trimmed one would shift; and a
        // gradient keeps its hidden part where a new corner would round its colours.
        if (!(software && shape.style.texture)) {
            const auto clean = [&](float y) {
                return CutsCleanly(cut[0], cut[3], y) && CutsCleanly(cut[1], cut[2], y);
            };
            if (shown.bottom > std::max(whole.bottom, 0.0F) && clean(shown.bottom)) {
                part[0] = AtY(cut[0], cut[3], shown.bottom);
                part[1] = AtY(cut[1], cut[2], shown.bottom);
            }
            if (shown.top < std::min(whole.top, screen.y) && clean(shown.top)) {
                part[3] = AtY(cut[0], cut[3], shown.top);
                part[2] = AtY(cut[1], cut[2], shown.top);
            }
        }
        visible.push_back({shape.style, part, false});
    };
    const auto uncovered = [&](float left, float right) {
        const Skyline::Span shown = skyline.Uncovered(left, right, whole);
        if (shown.IsEmpty()) return shown;
        return Skyline::Span{std::max(std::floor(shown.bottom), whole.bottom),
                             std::min(std::ceil(shown.top), whole.top)};
    };

    const float end = quad[1].position.x;
    if (shape.style.texture) {
        keep(quad[0].position.x, end, uncovered(quad[0].position.x, end));
        return kept;
    }

    // Neighbouring strips that are hidden alike stay in one piece.
    const float last = std::min(end, screen.x);
    float start = std::max(quad[0].position.x, 0.0F);
    std::optional<Skyline::Span> shown;
    for (float left = start; left < last;) {
        const float right = std::min((std::floor(left / StripWidth) + 1) * StripWidth, last);
        const Skyline::Span next = uncovered(left, right);
        if (shown && *shown != next) keep(std::exchange(start, left), left, *shown);
        shown = next;
        left = right;
    }
    if (shown) keep(start, last, *shown);
    return kept;
}

void Batcher::NoteCover(const Shape& shape) {
    const Corners& quad = shape.corners;
    if (!shape.style.opaque || shape.style.clip || shape.triangle || !HasUprightSides(quad)) return;
    const float bottom = std::max(quad[0].position.y, quad[1].position.y);
    const float top = std::min(quad[2].position.y, quad[3].position.y);
    if (bottom < top) skyline.Cover(Rect::Between({quad[0].position.x, bottom}, {quad[1].position.x, top}));
}

void Batcher::Draw(Vec2 screen, SDL_Color background) {
    skyline.Reset(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        // What is hidden whole covers nothing new.
        if (KeepVisible(*shape, screen)) NoteCover(*shape);
    }

    filled = {};
    // Clearing costs a software rasteriser as much as a plain fill of the screen.
    filled.cleared = !skyline.Uncovered(0, screen.x, {0, screen.y}).IsEmpty();
    if (filled.cleared) {
        SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(&renderer);
    }
    for (Shape& shape : visible) shape.area = AreaOnScreen(shape.corners, shape.triangle ? 3 : 4, screen);
    ChooseFiltering();
    const auto drawn = InBatches();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Shape* shape = drawn[i].second;
        const double area = shape->area;
        (shape->style.texture ? filled.textured : filled.plain) += area;
        if (shape->style.texture && !shape->nearest) filled.filtered += area;
        if (!shape->style.opaque) filled.blended += area;
        const auto first = static_cast<int>(vertices.size());
        for (SDL_Vertex vertex : shape->corners) {
            vertex.position.y = screen.y - vertex.position.y;
            vertices.push_back(vertex);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2});
        if (!shape->triangle) indices.insert(indices.end(), {first, first + 2, first + 3});
        if (i + 1 == drawn.size() || drawn[i + 1].first != drawn[i].first)
            Flush(shape->style, shape->nearest, screen);
    }
    shapes.clear();
    visible.clear();
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderFlush(&renderer);
}

bool Batcher::Batch::Overlaps(const Rect& box) const {
    return area.Overlaps(box) &&
           std::ranges::any_of(boxes, [&](const Rect& own) { return own.Overlaps(box); });
}

std::span<const std::pair<std::size_t, const Batcher::Shape*>> Batcher::InBatches() {
    // A shape may be drawn before those that it does not overlap, so that it joins an earlier one of its
    // style: where two only meet, the rasteriser gives each pixel on the line to one of them. Each change of
    // texture costs the driver more than a few triangles, and a few batches back cover most. Each shape of a
    // batch between counts, not the box around them all, which often holds a shape that none of them
    // overlaps: the patches of a cloud have gaps, and two tiles of a layer a stretch between them.
    constexpr std::size_t LookBack = 16;
    batchCount = 0;
    order.clear();
    for (auto shape = visible.rbegin(); shape != visible.rend(); ++shape) {
        const Rect box = Bounds(shape->corners);
        std::size_t joins = batchCount;
        const std::size_t oldest = batchCount - std::min(batchCount, LookBack);
        for (std::size_t later = batchCount; later > oldest; --later) {
            const Batch& batch = batches[later - 1];
            if (batch.style == shape->style && batch.nearest == shape->nearest) {
                joins = later - 1;
                break;
            }
            if (batch.Overlaps(box)) break;
        }
        if (joins == batchCount) {
            if (batchCount == batches.size()) batches.emplace_back();
            Batch& batch = batches[batchCount++];
            batch.style = shape->style;
            batch.nearest = shape->nearest;
            batch.area = box;
            batch.boxes.assign(1, box);
        } else {
            Batch& batch = batches[joins];
            batch.area = Rect::Between(
                {std::min(batch.area.x, box.x), std::min(batch.area.y, box.y)},
                {std::max(batch.area.Max().x, box.Max().x), std::max(batch.area.Max().y, box.Max().y)});
            batch.boxes.push_back(box);
        }
        order.emplace_back(joins, &*shape);
    }
    std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });
    return order;
}

void Batcher::ChooseFiltering() {
    // Slivers of a few pixels, as where the ground's top meets its surface, would cost a texture that
    // shows a texel a pixel everywhere else a call of its own; they show the nearest texel.
    constexpr double Sliver = 256;
    constexpr double LargestShareOfSlivers = 1.0 / 16;
    filtering.clear();
    for (Shape& shape : visible) {
        if (!shape.style.texture) continue;
        shape.nearest = ShowsTexelForPixel(shape);
        Filtering& texture = filtering[shape.style.texture];
        (shape.nearest ? texture.exact : texture.filtered) += shape.area;
    }
    for (auto& [texture, area] : filtering)
        area.nearest = area.filtered <= std::min(Sliver, LargestShareOfSlivers * area.exact);
    for (Shape& shape : visible) {
        if (shape.style.texture && filtering[shape.style.texture].nearest) shape.nearest = true;
    }
}

bool Batcher::ShowsTexelForPixel(const Shape& shape) {
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(shape.style.texture, nullptr, nullptr, &width, &height) != 0) return false;
    // Each corner lies the same whole number of texels from its pixel, so that every pixel's middle falls on
    // a texel's: the shape need be no upright rectangle, as a slope of the ground shows. Far into a level the
    // sums of the view round by a few thousandths of a pixel, and a 256th of a texel changes no colour by
    // more than a step.
    constexpr float Exact = 1.0F / 256;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < Exact; };
    // Texture rows run down the screen, pixels up.
    const auto offset = [&](const SDL_Vertex& corner) {
        return Vec2{corner.tex_coord.x * static_cast<float>(width) - corner.position.x,
                    corner.tex_coord.y * static_cast<float>(height) + corner.position.y};
    };
    const Vec2 first = offset(shape.corners[0]);
    if (!whole(first.x) || !whole(first.y)) return false;
    return std::ranges::all_of(shape.corners, [&](const SDL_Vertex& corner) {
        const Vec2 next = offset(corner);
        return std::abs(next.x - first.x) < Exact && std::abs(next.y - first.y) < Exact;
    });
}

void Batcher::Flush(const Style& style, bool nearest, Vec2 screen) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const Rect clip = style.clip.value_or(Rect{});
    const SDL_Rect rect{whole(clip.x), whole(screen.y - clip.Max().y), whole(clip.width), whole(clip.height)};
    SDL_RenderSetClipRect(&renderer, style.clip ? &rect : nullptr);

    const SDL_BlendMode blend = style.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (style.texture) {
        SDL_SetTextureBlendMode(style.texture, blend);
        // SDL gives a texture's filtering to the driver at once, and not with each call: the calls queued
        // before must be run first.
        const SDL_ScaleMode mode = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode now = SDL_ScaleModeLinear;
        if (SDL_GetTextureScaleMode(style.texture, &now) != 0 || now != mode) {
            SDL_RenderFlush(&renderer);
            SDL_SetTextureScaleMode(style.texture, mode);
        }
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, blend);
    }
    if (software) {
        SDL_Point texels{0, 0};
        if (style.texture) SDL_QueryTexture(style.texture, nullptr, nullptr, &texels.x, &texels.y);
        KeepWithinSoftwareRange(vertices, indices, {static_cast<int>(screen.x), static_cast<int>(screen.y)},
                                texels);
        ReachLastTexels(vertices, indices, texels);
    }
    ++filled.calls;
    filled.triangles += static_cast<int>(indices.size() / 3);
    SDL_RenderGeometry(&renderer, style.texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace engine
