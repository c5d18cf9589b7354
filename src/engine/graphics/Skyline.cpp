#include "engine/graphics/Skyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Stretches this close are taken to meet, as two pieces of one picture do.
constexpr float Rounding = 0.01F;

}  // namespace

void Skyline::Reset(int width, int height) {
    screenHeight = static_cast<float>(height);
    columns.resize(static_cast<std::size_t>(std::max(width, 0)));
    for (Column& column : columns) column.count = 0;
}

void Skyline::Column::Add(Span stretch) {
    const auto length = [](const Span& span) { return span.top - span.bottom; };
    Span* const begin = stretches.data();
    Span* end = begin + count;
    // The first that reaches up to the new one, and past those that it meets.
    Span* at = begin;
    while (at != end && at->top < stretch.bottom - Rounding) ++at;
    Span* past = at;
    for (; past != end && past->bottom <= stretch.top + Rounding; ++past)
        stretch = {std::min(stretch.bottom, past->bottom), std::max(stretch.top, past->top)};
    if (past != at) {
        *at = stretch;
        end = std::copy(past, end, at + 1);
    } else {
        if (count == MostStretches) {
            Span* smallest = std::min_element(
                begin, end, [&](const Span& a, const Span& b) { return length(a) < length(b); });
            if (length(stretch) <= length(*smallest)) return;
            std::copy(smallest + 1, end--, smallest);
            if (smallest < at) --at;
        }
        std::copy_backward(at, end, end + 1);
        *at = stretch;
        ++end;
    }
    count = static_cast<std::uint8_t>(end - begin);
}

std::pair<std::size_t, std::size_t> Skyline::Between(float left, float right) const {
    const auto at = [this](float x) {
        return static_cast<std::size_t>(std::lrint(std::clamp(x, 0.0F, static_cast<float>(columns.size()))));
    };
    return {at(left), at(std::max(left, right))};
}

void Skyline::Cover(const Rect& area) {
    if (area.height <= 0) return;
    const auto [first, last] = Between(area.x, area.Max().x);
    for (std::size_t column = first; column < last; ++column) columns[column].Add({area.y, area.Max().y});
}

Skyline::Span Skyline::Uncovered(float left, float right, Span span) const {
    // One column more on each side allows for a rasteriser that rounds otherwise.
    const auto [first, last] = Between(left - 1, right + 1);
    if (first == last) return span;
    float bottom = span.top;
    float top = span.bottom;
    for (const Column& column : std::span(columns).subspan(first, last - first)) {
        float shownFrom = std::max(span.bottom, 0.0F);
        float shownTo = std::min(span.top, screenHeight);
        for (const Span& stretch : std::span(column.stretches).first(column.count)) {
            if (stretch.bottom <= shownFrom + Rounding && stretch.top > shownFrom) shownFrom = stretch.top;
            if (stretch.top >= shownTo - Rounding && stretch.bottom < shownTo) shownTo = stretch.bottom;
        }
        if (shownFrom >= shownTo) continue;
        bottom = std::min(bottom, shownFrom);
        top = std::max(top, shownTo);
    }
    return bottom < top ? Span{bottom, top} : Span{span.top, span.top};
}

}  // namespace engine
