#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

namespace ZUB {

enum class AnalyticsEvents {
    StartApplication,
    CloseApplication,
    LogScreen,
    Promo,
    VersionApplication,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer,
    Notification,
};

/// Hands named events to the analytics sinks, on phones only. It reports the start and each screen by itself.
class AnalyticsManager {
public:
    using FieldValue = std::variant<std::monostate, std::string, int, float, bool>;
    using FieldTable = std::vector<std::pair<std::string, FieldValue>>;
    using Sinks = engine::Event<std::string_view, const FieldTable&>;
    using EventHandler = Sinks::Handler;

    static void Log(std::string_view event_name, const FieldTable& fields = {});
    static Sinks& OnLogEvent();

    /// Above 0 it is appended to screen names.
    static int& game_mode();

    static std::string ToString(const FieldValue& value);
    static std::string ConvertFieldsToString(const FieldTable& fields);
    /// Logs an error for a name with a blank, a colon or a dot.
    static bool validateParam(std::string_view param);
};

}  // namespace ZUB
