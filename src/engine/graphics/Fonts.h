#pragma once

#include <string>

#include "engine/graphics/Pixels.h"

namespace engine {

enum class Font { Game, BuiltIn };

/// One font in one weight. The game's font is always bold.
struct Typeface {
    Font font = Font::Game;
    bool bold = false;

    auto operator<=>(const Typeface&) const = default;

    /// These two are multiples of the font size.
    float LineHeight() const;
    float Width(const std::string& text) const;

    /// White on clear, grown by `outline` pixels on every side.
    Pixels Rasterize(const std::string& text, int size, int outline) const;
};

}  // namespace engine
