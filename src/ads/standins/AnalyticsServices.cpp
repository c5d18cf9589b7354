/*
 * Appends each analytics call to one of two files, without keeping a file open or buffering lines
 * between calls. Append does all the disk work: it makes the folder, opens, writes, flushes and
 * checks, so a line is handed to the system before the logging call returns.
 */
#include "ads/standins/AnalyticsServices.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Value.h"
#include "engine/core/Service.h"
#include "engine/device/Device.h"

namespace ZUB::StandIns {
namespace {

using engine::Json;

constexpr const char* SdkFile = "analytics-sdk.jsonl";

Json ToJson(const AnalyticsParameters& parameters) {
    Json record = Json::object();
    for (const auto& parameter : parameters) {
        // Visiting keeps the value's own type, so an integer stays a JSON number. If a name occurs
        // twice, the later value replaces the earlier one.
        std::visit([&](const auto& value) { record[parameter.first] = value; }, parameter.second);
    }
    return record;
}

void Append(const char* name, const Json& line) {
    const std::filesystem::path& folder = engine::Device::DataFolder();
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / name, std::ios::app);
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw. Line breaks inside strings are escaped, so a record stays on one line.
    file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (!file) throw std::runtime_error("cannot write " + (folder / name).string());
}

}  // namespace

void AnalyticsSdk::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Append(SdkFile, {{"event", name}, {"parameters", ToJson(parameters)}});
}

void AnalyticsSdk::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    Append(SdkFile, {{"screen", screenName}, {"class", screenClass}});
}

EngineAnalytics::Options& EngineAnalytics::options() { return engine::Service<Options>(); }

void EngineAnalytics::CustomEvent(std::string_view name, const AnalyticsParameters& values) {
    Append("analytics-engine.jsonl", {{"event", name},
                                      {"values", ToJson(values)},
                                      {"limitUserTracking", options().limitUserTracking},
                                      {"deviceStats", options().deviceStatsEnabled}});
}

}  // namespace ZUB::StandIns
