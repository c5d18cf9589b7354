/*
 * Records what opaque shapes hide and trims later spans against it. Reset starts with one empty
 * run across the screen, Cover splits runs at a shape's edges and adds its stretch to those
 * between, and Uncovered combines what each run under a span leaves showing. Runs stay sorted,
 * begin at column 0 and hold at least one column each, which the search in RunOf relies on. At
 * zero width there are no runs, and both Cover and Uncovered return before searching.
 */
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
    columns = static_cast<std::size_t>(std::max(width, 0));
    runs.assign(columns > 0 ? 1 : 0, Run{});
}

// Finds the stretches that the new one meets and replaces them all with their union, or inserts it
// in order if it meets none. Adding 10 to 20 to a column with 0 to 10 and 20 to 30 leaves a single
// 0 to 30.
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
        // A full column drops its smallest stretch to make room, or ignores the new one if that is
        // no longer.
        if (count == MostStretches) {
            Span* smallest = std::min_element(
                begin, end, [&](const Span& a, const Span& b) { return length(a) < length(b); });
            if (length(stretch) <= length(*smallest)) return;
            std::copy(smallest + 1, end--, smallest);
            // Stretches above the dropped one have moved down a place, so the insertion point
            // follows.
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
        // Rounding picks columns by their middles: a left edge of 2.4 starts at column 2, whose
        // middle is 2.5, and 2.6 starts at column 3.
        return static_cast<std::size_t>(std::lrint(std::clamp(x, 0.0F, static_cast<float>(columns))));
    };
    return {at(left), at(std::max(left, right))};
}

std::size_t Skyline::RunOf(std::size_t column) const {
    // The run before the first one that starts beyond the column holds it. With runs starting at 0
    // and 5, column 3 gives index 0.
    const auto after = std::ranges::upper_bound(runs, column, {}, &Run::first);
    return static_cast<std::size_t>(after - runs.begin()) - 1;
}

std::size_t Skyline::SplitAt(std::size_t column) {
    if (column >= columns) return runs.size();
    const std::size_t at = RunOf(column);
    if (runs[at].first == column) return at;
    // Both halves hide the same until a stretch is added to one of them.
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at) + 1, Run{column, runs[at].column});
    return at + 1;
}

void Skyline::Cover(const Rect& area) {
    if (area.height <= 0) return;
    const auto [first, last] = Between(area.x, area.Max().x);
    if (first == last) return;
    const std::size_t from = SplitAt(first);
    // This split lies to the right of the first, so the index in from stays valid.
    const std::size_t to = SplitAt(last);
    for (std::size_t run = from; run < to; ++run) runs[run].column.Add({area.y, area.Max().y});
    // Runs that now hide alike, with each other or with a neighbour, become one.
    const auto begin = runs.begin() + static_cast<std::ptrdiff_t>(from > 0 ? from - 1 : 0);
    const auto end = runs.begin() + static_cast<std::ptrdiff_t>(std::min(to + 1, runs.size()));
    const auto kept =
        std::unique(begin, end, [](const Run& a, const Run& b) { return a.column == b.column; });
    runs.erase(kept, end);
}

Skyline::Span Skyline::Uncovered(float left, float right, Span span) const {
    // One column more on each side allows for a rasteriser that rounds otherwise.
    const auto [first, last] = Between(left - 1, right + 1);
    if (first == last) return span;
    // Starts inside out, so the first column that shows anything sets both ends, and the span
    // stays empty if none does.
    float bottom = span.top;
    float top = span.bottom;
    for (std::size_t run = RunOf(first); run < runs.size() && runs[run].first < last; ++run) {
        float shownFrom = std::max(span.bottom, 0.0F);
        float shownTo = std::min(span.top, screenHeight);
        for (const Span& stretch : runs[run].column.Stretches()) {
            // Only stretches that reach an end trim it. A span of 0 to 100 behind 0 to 30, 50 to
            // 60 and 90 to 100 becomes 30 to 90, and the hidden middle stays in. Going from the
            // lowest up lets the bottom climb through stretches that touch.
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
