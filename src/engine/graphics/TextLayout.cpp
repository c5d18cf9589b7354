/*
 * Turns a string with tags into runs of one look each, placed in a box. `Set` drives it: `Cut`
 * measures the pieces once, for size 1, `Break` gathers them into lines, and the last loop scales
 * them to the font size and joins neighbours into runs. Lines refer to pieces by index, so the
 * pieces must stay as they are until the runs are made.
 */
#include "engine/graphics/TextLayout.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

/// A word with the blank after it, or the part of one between two tags. Widths are for size 1.
struct Piece {
    std::string text;
    Typeface face;
    std::optional<Color> color;
    float width = 0;
    bool endsLine = false;

    bool EndsWord() const { return endsLine || text.ends_with(' '); }
};

// The pieces from `begin` up to, but without, `end`. The width is for size 1 and leaves out a
// blank that ends the line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

// Empty for a name that it cannot read. "#ff8000" gives the bits 0xff8000, which the shifts split
// into 255, 128 and 0.
std::optional<Color> ColorNamed(std::string_view name) {
    if (name == "red") return Color{1, 0, 0};
    if (name == "orange") return Color{1, 0.65F, 0};
    unsigned bits = 0;
    if (name.size() == 9) name.remove_suffix(2);  // a run has the opacity of the whole text
    if (name.size() != 7 || std::from_chars(&name[1], name.data() + 7, bits, 16).ec != std::errc{}) return {};
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xFFU); };
    return Color::Bytes(channel(16), channel(8), channel(0));
}

/// Applies the tag that `text` starts with to `look`, and returns its length: 0 for anything else.
std::size_t ReadTag(std::string_view text, Piece& look) {
    if (!text.starts_with('<')) return 0;
    // Without a '>', npos + 1 wraps to 0: the tag is empty, matches nothing, and the '<' stays in
    // the text.
    const std::string_view tag = text.substr(0, text.find('>') + 1);
    constexpr std::string_view ColorTag = "<color=";
    if (tag == "<b>" || tag == "</b>") {
        look.face.bold = tag == "<b>";
    } else if (tag == "</color>") {
        // There is no stack: closing an inner colour does not bring back the outer one.
        look.color.reset();
    } else if (tag.starts_with(ColorTag)) {
        look.color = ColorNamed(tag.substr(ColorTag.size(), tag.size() - ColorTag.size() - 1));
    } else {
        return 0;
    }
    return tag.size();
}

std::vector<Piece> Cut(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    Piece look{.face = {style.font}};
    Piece piece = look;
    const auto finish = [&] {
        piece.width = piece.face.Width(piece.text);
        // A newline counts even with no text before it, which keeps blank lines; the nothing
        // between two tags is dropped.
        if (!piece.text.empty() || piece.endsLine) pieces.push_back(piece);
        piece = look;
    };
    while (!text.empty()) {
        const std::size_t tag = style.markup ? ReadTag(text, look) : 0;
        piece.endsLine = text[0] == '\n';
        if (tag == 0 && !piece.endsLine) piece.text += text[0];
        if (tag > 0 || piece.EndsWord()) finish();
        text.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    finish();
    return pieces;
}

std::vector<Line> Break(const std::vector<Piece>& pieces, float limit, float blank) {
    // There is a line even without pieces: `Set` takes the maximum over the lines, which needs
    // one.
    std::vector<Line> lines(1);
    float used = 0;
    for (std::size_t begin = 0, end = 0; begin < pieces.size(); begin = end) {
        float word = 0;
        do {
            word += pieces[end].width;
            ++end;
        } while (end < pieces.size() && !pieces[end - 1].EndsWord());

        const float visible = word - (pieces[end - 1].text.ends_with(' ') ? blank : 0);
        // A word too wide for any line stays on an empty one. With a limit of 10 and 6 used, a
        // word of 4.3 with a blank of 0.3 still fits, as only 4 of it is seen.
        if (used > 0 && used + visible > limit) {
            lines.push_back({begin, begin});
            used = 0;
        }
        lines.back().end = end;
        lines.back().width = used + visible;
        used += word;
        if (pieces[end - 1].endsLine) {
            lines.push_back({end, end});
            used = 0;
        }
    }
    return lines;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields("font", font);
    fields("size", size);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("bestFit", bestFit);
    fields("minSize", minSize);
    fields("markup", markup);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
}

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, const Rect& newBox) {
    if (newText == text && newStyle == style && newBox == box) return;
    text = newText;
    style = newStyle;
    box = newBox;

    const Typeface plain{style.font};
    const std::vector<Piece> pieces = Cut(text, style);
    const float blank = plain.Width(" ");
    std::vector<Line> lines;
    constexpr float FitStep = 0.94F;
    for (fontSize = style.size;; fontSize = std::max(fontSize * FitStep, style.minSize)) {
        lines = Break(pieces, style.wrap ? box.width / fontSize : std::numeric_limits<float>::max(), blank);
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        extent = Vec2{widest, plain.LineHeight() * static_cast<float>(lines.size())} * fontSize;
        const bool fits = extent.x <= box.width && extent.y <= box.height;
        // The floor of 1 ends the shrinking when `minSize` is 0 and the text never fits.
        if (fits || !style.bestFit || fontSize <= std::max(style.minSize, 1.0F)) break;
    }

    // LowerCenter is 7, so column 1 and row 2: half of the spare width goes to its left, all of
    // the spare height above it.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    const float lineHeight = plain.LineHeight() * fontSize;
    float y = box.Max().y - (box.height - extent.y) * static_cast<float>(row) / 2;
    runs.clear();
    for (const Line& line : lines) {
        float x = box.x + (box.width - line.width * fontSize) * static_cast<float>(column) / 2;
        y -= lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Piece& piece = pieces[i];
            // The test for a line's first piece comes first, since `runs` may still be empty then
            // and has no back.
            if (i == line.begin || piece.face != runs.back().face || piece.color != runs.back().color) {
                runs.push_back({"", piece.face, piece.color, {x, y, 0, lineHeight}});
            }
            runs.back().text += piece.text;
            runs.back().area.width += piece.width * fontSize;
            x += piece.width * fontSize;
        }
    }
    std::erase_if(runs, [](const Run& run) { return run.text.empty(); });
}

}  // namespace engine
