#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Which stretches of each column of pixels something opaque hides. A landscape is layer upon layer of hills,
/// each cut into pieces that arrive in no particular order, so each column keeps a few stretches and joins
/// those that meet. In pixels, y up.
class Skyline {
public:
    /// From `bottom` up to `top`.
    struct Span {
        float bottom = 0;
        float top = 0;

        bool IsEmpty() const { return bottom >= top; }
        bool operator==(const Span&) const = default;
    };

    /// Of the screen, off which nothing shows.
    void Reset(int width, int height);

    /// Something opaque fills `area`.
    void Cover(const Rect& area);
    /// What may show of `span` between `left` and `right`: it loses what is hidden at its bottom and at its
    /// top in all those columns, and is empty when it is hidden whole.
    Span Uncovered(float left, float right, Span span) const;

private:
    /// A column forgets its smallest stretch beyond this many, which only hides less.
    static constexpr std::size_t MostStretches = 6;

    struct Column {
        /// From the lowest up; none of them meet.
        std::array<Span, MostStretches> stretches;
        std::uint8_t count = 0;

        void Add(Span stretch);
        std::span<const Span> Stretches() const { return std::span(stretches).first(count); }
        bool operator==(const Column& other) const {
            return std::ranges::equal(Stretches(), other.Stretches());
        }
    };

    /// Neighbouring columns that hide alike, from `first` up to where the next run starts. Hills come in
    /// strips many pixels wide, so a screen holds far fewer runs than columns.
    struct Run {
        std::size_t first = 0;
        Column column;
    };

    /// Those whose middles lie between the two, as a rasteriser chooses them.
    /// The first and one past the last.
    std::pair<std::size_t, std::size_t> Between(float left, float right) const;
    /// The index of the run that holds `column`.
    std::size_t RunOf(std::size_t column) const;
    /// The index of the run that starts at `column`, split off the one that held it; past the last at the
    /// right edge.
    std::size_t SplitAt(std::size_t column);

    std::vector<Run> runs;
    /// The screen's width: the runs hold this many columns between them.
    std::size_t columns = 0;
    float screenHeight = 0;
};

}  // namespace engine
