#pragma once

#include "framework/hubs/AnalyticsManager.h"

namespace ZUB::AnalyticsLog {

/// Passes the hub's events to the mobile analytics SDK, within its limits.
struct AnalyticsServiceLog {
    static constexpr std::size_t event_param_name_limit = 40;
    static constexpr std::size_t param_value_length_limit = 100;

    /// Start-up hook.
    static void Subscribe();
    static void Log(std::string_view event, const AnalyticsManager::FieldTable& fields);
};

/// Passes the hub's events to the engine's own analytics service.
struct AnalyticsEngineLog {
    /// Start-up hook, before the first scene.
    static void Subscrbe();
    static void Log(std::string_view event, const AnalyticsManager::FieldTable& fields);
};

}  // namespace ZUB::AnalyticsLog
