/*
 * Converts data values into the basic field types and keeps track of which fields a record may
 * have. Each `Read` either fills its output or reports the fault through the value itself.
 * `Fields::Take` notes each name as it is declared, and `RejectUnknown` compares the record's
 * members with those notes, so it has to come after the last declaration.
 */
#include "engine/assets/Fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

/// Fills the first items of `numbers`, which may be left with its last `optional` ones as they were.
template <std::size_t N>
std::array<float, N> ReadNumbers(const Value& value, std::array<float, N> numbers, std::size_t optional = 0) {
    if (value.Size() > N || value.Size() < N - optional) value.Fail(fmt::format("expected {} numbers", N));
    for (std::size_t i = 0; i < value.Size(); ++i) Read(value.Item(i), numbers[i]);
    return numbers;
}

Color ReadHexColor(const Value& value) {
    std::string text = value.String();
    // Six digits mean opaque: "#ff8000" becomes "#ff8000ff", giving 255, 128, 0 and 255.
    if (text.size() == 7) text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Eight hex digits always fit 32 bits, so stopping short of the end can only mean a character
    // that isn't a digit.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.Fail("expected a colour as #rrggbb or #rrggbbaa");
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xFFU); };
    return Color::Bytes(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace

void Read(const Value& value, bool& out) { out = value.Bool(); }
void Read(const Value& value, float& out) {
    // Beyond this a float is infinite, which the physics and the drawing cannot take.
    constexpr double Largest = std::numeric_limits<float>::max();
    const double number = value.Number();
    // Written as a negated comparison so that NaN, which compares false with everything, fails as
    // well.
    if (!(std::abs(number) <= Largest))
        value.Fail(fmt::format("expected a number from {:.3g} to {:.3g}", -Largest, Largest));
    out = static_cast<float>(number);
}
void Read(const Value& value, double& out) { out = value.Number(); }
void Read(const Value& value, std::string& out) { out = value.String(); }

void Read(const Value& value, Vec2& out) {
    if (value.IsNumber()) {
        float both = 0;
        Read(value, both);
        out = Vec2{both};
    } else {
        const auto [x, y] = ReadNumbers<2>(value, {});
        out = {x, y};
    }
}

void Read(const Value& value, Vec3& out) {
    // A missing z is left at 0.
    const auto [x, y, z] = ReadNumbers<3>(value, {}, 1);
    out = {x, y, z};
}

void Read(const Value& value, Color& out) {
    if (value.IsString()) {
        out = ReadHexColor(value);
    } else {
        // Three channels leave alpha at 1.
        const auto [r, g, b, a] = ReadNumbers<4>(value, {0, 0, 0, 1}, 1);
        out = {r, g, b, a};
    }
}

void Read(const Value& value, Rect& out) {
    const auto [x, y, width, height] = ReadNumbers<4>(value, {});
    out = {x, y, width, height};
}

// The result is the position in `names`, which the enum overload casts straight to its type. An
// empty entry marks a gap: it matches nothing, not even empty text, and the message leaves it out.
std::size_t ReadName(const Value& value, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, value.String());
    if (found != names.end() && !found->empty()) return static_cast<std::size_t>(found - names.begin());

    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    value.Fail(fmt::format("\"{}\" is not one of {}", value.String(), fmt::join(known, ", ")));
}

// Without a record, `Fields` is looking for an action and no field is touched. The name is noted
// even when the data lacks it, so that the error can list it as known. Just a view is kept, so the
// text must outlive this object.
bool Fields::Take(std::string_view name) {
    if (!record) return false;
    declared.push_back(name);
    return record->Has(name);
}

// Needs a `Fields` made from a record.
void Fields::RejectUnknown() const {
    for (const std::string_view key : record->Keys()) {
        if (std::ranges::find(declared, key) != declared.end()) continue;
        record->Fail(fmt::format("unknown field \"{}\" (known: {})", key, fmt::join(declared, ", ")));
    }
}

}  // namespace engine
