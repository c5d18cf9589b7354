/*
 * Text helpers that ignore the locale. Splitting and trimming return views into the caller's text,
 * which must outlive them; lowering and type names return new strings.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {
namespace {

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// "a,,b" split at the comma gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the deleter. On failure it returns
    // null, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // Searching back from the first '<' skips colons inside template arguments:
    // engine::Ref<engine::Tracked> becomes Ref<engine::Tracked>. Without a '<' the whole name is
    // searched.
    const std::size_t colon = full.rfind(':', full.find('<'));
    return colon == std::string::npos ? full : full.substr(colon + 1);
}

}  // namespace engine
