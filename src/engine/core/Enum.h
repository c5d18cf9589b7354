#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

constexpr std::size_t NamedEnumValues = 64;

/// The compiler spells the argument as "[with auto Value = Type::Name; ...]", or as a cast if it has no name.
template <auto Value>
constexpr std::string_view Spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view{} : name;
}

template <class E, std::size_t... Values>
constexpr auto Spellings(std::index_sequence<Values...> /*values*/) {
    return std::array{Spelling<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// The names of the values 0 to 63 of an `enum class`, by value; empty where there is none.
template <class E>
inline constexpr auto EnumNames = detail::Spellings<E>(std::make_index_sequence<detail::NamedEnumValues>{});

template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view{};
}

/// The value of exactly that name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t value = 0; value < EnumNames<E>.size() && !name.empty(); ++value) {
        if (EnumNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace engine
