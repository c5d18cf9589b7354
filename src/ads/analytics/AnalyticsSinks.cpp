/*
 * Forwards the analytics hub's events to two services, the mobile SDK and the engine's own
 * analytics. Each start-up hook adds its Log to the hub's event, which then delivers to it. Both
 * split off "LogScreen", send start and close events without parameters, and convert the fields of
 * the rest through ToParameters. Only the SDK's path trims and shortens texts.
 */
#include "ads/analytics/AnalyticsSinks.h"

#include <algorithm>

#include "ads/standins/AnalyticsServices.h"
#include "engine/core/Strings.h"
#include "framework/services/AwakeStatic.h"
#include "framework/utilities/Utils.h"

namespace ZUB::AnalyticsLog {
namespace {

using StandIns::AnalyticsParameters;
using StandIns::AnalyticsSdk;
using StandIns::EngineAnalytics;
using FieldTable = AnalyticsManager::FieldTable;

bool IsBare(std::string_view event) { return event == "StartApplication" || event == "CloseApplication"; }

// Throws when the field is absent, so both callers run it inside Utils::Try.
std::string ScreenName(const FieldTable& fields) {
    const auto found = std::ranges::find(fields, "message", &FieldTable::value_type::first);
    if (found == fields.end()) throw std::out_of_range("the event has no \"message\"");
    return AnalyticsManager::ToString(found->second);
}

/// Counts characters, not the bytes of their UTF-8.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The search stops at the
    // first byte of the character after the last wanted one: "aéb" with a count of 2 stops at "b"
    // and keeps "aé", three bytes. A shorter text is returned whole.
    const auto end = std::ranges::find_if(
        text, [&](unsigned char byte) { return (byte & 0xC0U) != 0x80U && count-- == 0; });
    return {text.begin(), end};
}

AnalyticsParameters ToParameters(const FieldTable& fields) {
    AnalyticsParameters parameters;
    for (const auto& [key, value] : fields) {
        // Starts as a whole 0, which is what a field without a value is sent as.
        auto& parameter = parameters.emplace_back(key, std::int64_t{0}).second;
        if (const auto* whole = std::get_if<int>(&value)) {
            parameter = std::int64_t{*whole};
        } else if (const auto* number = std::get_if<float>(&value)) {
            parameter = double{*number};
        } else if (!std::holds_alternative<std::monostate>(value)) {
            parameter = AnalyticsManager::ToString(value);
        }
    }
    return parameters;
}

}  // namespace

void AnalyticsServiceLog::Subscribe() {
    AwakeStatic::Done("AnalyticsServiceLog");
    AnalyticsManager::OnLogEvent().Add(&Log);
}

void AnalyticsServiceLog::Log(std::string_view event, const FieldTable& fields) {
    Utils::Try("Analytics SDK", [&] {
        if (event == "LogScreen") return AnalyticsSdk::SetCurrentScreen(ScreenName(fields), "game.scene");
        AnalyticsParameters parameters = IsBare(event) ? AnalyticsParameters() : ToParameters(fields);
        for (auto& parameter : parameters) {
            auto* text = std::get_if<std::string>(&parameter.second);
            // Trimmed before it is cut, so that leading blanks do not use up the 100 characters.
            if (text) *text = FirstCharacters(engine::Trim(*text), param_value_length_limit);
        }
        AnalyticsSdk::LogEvent(FirstCharacters(event, event_param_name_limit), parameters);
    });
}

void AnalyticsEngineLog::Subscrbe() {
    AwakeStatic::Done("AnalyticsEngineLog");
    EngineAnalytics::options() = {.limitUserTracking = true, .deviceStatsEnabled = false};
    AnalyticsManager::OnLogEvent().Add(&Log);
}

void AnalyticsEngineLog::Log(std::string_view event, const FieldTable& fields) {
    Utils::Try("Engine analytics", [&] {
        // A screen event with no fields is dropped here, before ScreenName would throw over it.
        if (event != "LogScreen") {
            EngineAnalytics::CustomEvent(event, IsBare(event) ? AnalyticsParameters() : ToParameters(fields));
        } else if (!fields.empty()) {
            EngineAnalytics::CustomEvent(event, {{"screen", ScreenName(fields)}});
        }
    });
}

}  // namespace ZUB::AnalyticsLog
