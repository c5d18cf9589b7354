#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ZUB::StandIns {

using AnalyticsParameters =
    std::vector<std::pair<std::string, std::variant<std::int64_t, double, std::string>>>;

/// Stands in for the mobile analytics SDK: a line of JSON per call, in "analytics-sdk.jsonl" of the data
/// folder.
struct AnalyticsSdk {
    static void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});
    static void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);
};

/// The same for the engine's analytics service, in "analytics-engine.jsonl".
struct EngineAnalytics {
    struct Options {
        bool limitUserTracking = false;
        bool deviceStatsEnabled = true;
    };
    /// They go with every event.
    static Options& options();
    static void CustomEvent(std::string_view name, const AnalyticsParameters& values = {});
};

}  // namespace ZUB::StandIns
