#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/graphics/Fonts.h"

namespace engine {

/// Row by row from the upper left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;

    Font font = Font::Game;
    float size = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    /// Shrinks from `size` until the text fits its box, or is down to `minSize`.
    bool bestFit = false;
    float minSize = 10;
    /// Obeys <b> and <color=red> or <color=#rrggbb>.
    bool markup = true;
    float outline = 0;
    Color outlineColor = Color::Bytes(0x3a, 0x2a, 0x3f);
};

/// A text broken into lines and placed in a box. It is worked out again only when something has changed.
class TextLayout {
public:
    /// A stretch of one line in one weight and colour.
    struct Run {
        std::string text;
        Typeface face;
        std::optional<Color> color;
        Rect area;
    };

    void Set(std::string_view newText, const TextStyle& newStyle, const Rect& newBox);

    const std::vector<Run>& Runs() const { return runs; }
    const TextStyle& Style() const { return style; }
    /// After best fit.
    float FontSize() const { return fontSize; }
    Vec2 Extent() const { return extent; }

private:
    std::string text;
    TextStyle style;
    Rect box;
    std::vector<Run> runs;
    float fontSize = 0;
    Vec2 extent{0};
};

}  // namespace engine
