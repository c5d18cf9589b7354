/*
 * Sends named events with optional fields to whichever sinks have subscribed. The shared hub holds
 * the sinks and the game mode, and it also logs the application's start and each change of scene
 * by itself. It begins to do so when something first asks for it.
 */
#include "framework/hubs/AnalyticsManager.h"

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

constexpr std::string_view AnalyticsTag = "Analytics ► ";
constexpr std::size_t LongestName = 40;

struct AnalyticsHub {
    AnalyticsHub() {
        SceneDirector::OnActiveSceneChanged().Add(&LogScreen);
        // Put off because `Log` asks for this same hub, which is still being built here. The wait
        // also gives sinks time to subscribe.
        NextFrameCall::Add([] { AnalyticsManager::Log(EnumName(AnalyticsEvents::StartApplication)); });
    }

    static void LogScreen(const std::string& /*last*/, const std::string& scene) {
        if (scene == "None") return;
        const int mode = AnalyticsManager::game_mode();
        // A scene "Level" in mode 2 is logged as "Level_2", and in mode 0 as "Level".
        const std::string screen = mode > 0 ? fmt::format("{}_{}", scene, mode) : scene;
        if (!screen.empty())
            AnalyticsManager::Log(EnumName(AnalyticsEvents::LogScreen), {{"message", screen}});
    }

    AnalyticsManager::Sinks sinks;
    int game_mode = 0;
};

}  // namespace

AnalyticsManager::Sinks& AnalyticsManager::OnLogEvent() { return Service<AnalyticsHub>().sinks; }
int& AnalyticsManager::game_mode() { return Service<AnalyticsHub>().game_mode; }

// The name is checked on every platform, but events reach the sinks only on mobile devices. The
// length is counted in bytes.
void AnalyticsManager::Log(std::string_view event_name, const FieldTable& fields) {
    if (event_name.empty() || event_name.size() > LongestName) {
        return engine::Log::Error(
            fmt::format("{}Invalid parameter name: Param names can be 1..{} characters long!", AnalyticsTag,
                        LongestName));
    }
    if (Device::IsMobile()) Utils::Try(AnalyticsTag, [&] { OnLogEvent().Invoke(event_name, fields); });
}

std::string AnalyticsManager::ToString(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<float>(&value)) return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    // Reached when the value holds none of the types above; it then reads as empty text.
    return {};
}

// Joins the pairs in the table's own order, such as "level:3;won:True".
std::string AnalyticsManager::ConvertFieldsToString(const FieldTable& fields) {
    std::string text;
    for (const auto& [key, value] : fields)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ";", key, ToString(value));
    return text;
}

// Looks for a space, a colon or a dot, and logs the name if it finds one.
bool AnalyticsManager::validateParam(std::string_view param) {
    if (param.find_first_of(" :.") == std::string_view::npos) return true;
    engine::Log::Error(
        fmt::format("{}Invalid parameter name: Param names may only contain alphanumeric characters and "
                    "underscores '_', and must start with an alphabetic character.\nName: {}",
                    AnalyticsTag, param));
    return false;
}

}  // namespace ZUB
