/*
 * Limits, parses and reads the services' JSON so that a bad answer comes out as nothing or as
 * empty text, without an exception.
 */
#include "weather/sources/ServiceAnswer.h"

namespace WeatherPlugin {

engine::WebOptions ServiceAnswer::RequestOptions() {
    constexpr std::size_t LargestAnswerBytes = 16384;
    engine::WebOptions options;
    options.maxBytes = LargestAnswerBytes;
    return options;
}

std::optional<ServiceAnswer> ServiceAnswer::Read(const engine::WebRequest& finished) {
    if (!finished.Error().empty()) return std::nullopt;
    return Parse(finished.Body());
}

std::optional<ServiceAnswer> ServiceAnswer::Parse(std::string_view text) {
    auto body = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, which is no object either.
    if (!body.is_object()) return std::nullopt;
    return ServiceAnswer(std::move(body));
}

std::string ServiceAnswer::Text(std::string_view path) const {
    const nlohmann::json::json_pointer pointer{std::string(path)};
    // `at` throws on a path that does not exist.
    if (!record.contains(pointer)) return {};
    const nlohmann::json& member = record.at(pointer);
    if (member.is_string()) return member.get<std::string>();
    // A number becomes its JSON text, so 12.5 gives "12.5".
    return member.is_number() ? member.dump() : std::string{};
}

}  // namespace WeatherPlugin
