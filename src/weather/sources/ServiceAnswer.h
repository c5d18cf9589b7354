#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"

namespace WeatherPlugin {

/// The JSON record that the location or the weather service sent, read without trusting its shape.
class ServiceAnswer {
public:
    /// Both services answer in well under a kilobyte; the limit keeps parsing out of the frame time.
    static engine::WebOptions RequestOptions();

    /// Nothing after a transport error, or when the body is not a JSON record.
    static std::optional<ServiceAnswer> Read(const engine::WebRequest& finished);
    /// Nothing when the body is not a JSON record.
    static std::optional<ServiceAnswer> Parse(std::string_view body);

    /// The string or number at a path such as "/weather/0/icon"; empty for anything else.
    std::string Text(std::string_view path) const;

private:
    explicit ServiceAnswer(nlohmann::json record) : record(std::move(record)) {}

    nlohmann::json record;
};

}  // namespace WeatherPlugin
