/*
 * Takes a snapshot of the running game as one JSON object and tests script conditions against it.
 * DescribeState fills the object from small builders, one per part of the game, and keeps nothing
 * between calls, so a state goes stale as the game moves on. StateFor builds the state for one
 * condition, and Holds then splits that condition into path, comparison and value, lets At follow
 * the path and Compare decide. A malformed condition throws, while one that is merely not met
 * gives false.
 */
#include "playtest/State.h"

#include <array>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "devtools/LayoutCheck.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/sound/SoundSource.h"
#include "framework/hubs/AdsInterop.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/services/PauseManager.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/truck/Vehicle2D.h"
#include "weather/sources/WeatherController.h"

namespace playtest {
namespace {

using engine::Json;

Json Run() {
    const auto& level = gameplay::PlaygroundController::Instance();
    // Without a level or its truck the whole member is null, so every path below it reads as null
    // too.
    if (!level || !level->HasTruck()) return nullptr;
    // Keeps three decimals: 12.34567 becomes 12346 / 1000 = 12.346.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return {{"outcome", engine::ToLower(engine::EnumName(level->GetOutcome()))},
            {"seconds", rounded(level->SecondsDriven())},
            {"x", rounded(level->SelectedVehicle().Owner().Position().x)},
            {"points", level->Points()},
            {"max_points", level->MaxCoin()},
            {"stars", level->Stars()},
            {"fuel", rounded(level->Fuel())}};
}

Json Weather() {
    const auto* controller = WeatherPlugin::WeatherController::Instance();
    if (!controller) return nullptr;
    const auto& shown = controller->ShownConditions();
    if (!shown) return nullptr;
    return {{"kind", engine::EnumName(shown->meteo_conditions)},
            {"period", engine::EnumName(shown->time_preiod)}};
}

Json Ads() {
    using ZUB::AdsInterop;
    // With no ad up this is the string "None", not null, so a condition has to compare with "None"
    // in JSON quotes.
    const char* fullscreen = AdsInterop::rewarded_shown()       ? "Rewarded"
                             : AdsInterop::interstitial_shown() ? "Interstitial"
                                                                : "None";
    return {{"banner", ZUB::ADS::AdsManager::GetBannerVisible()}, {"fullscreen", fullscreen}};
}

Json Layout() {
    // Starts as an array so that a layout without findings gives [] rather than null.
    Json findings = Json::array();
    for (const auto& finding : devtools::LayoutCheck::Run()) {
        findings.push_back({{"scene", finding.scene},
                            {"first", finding.first},
                            {"second", finding.second},
                            {"problem", finding.problem}});
    }
    return findings;
}

Json At(Json value, std::string_view path) {
    for (const std::string_view key : engine::Split(path, '/')) {
        // Only objects are entered: a key below an array, a number or null gives null, and so do
        // the keys after it.
        value = value.is_object() ? value.value(std::string(key), Json()) : Json();
    }
    return value;
}

bool Compare(const Json& actual, std::string_view comparison, const Json& wanted) {
    if (comparison == "==") return actual == wanted;
    if (comparison == "!=") return actual != wanted;
    // Order is defined for numbers alone. With no level running, run/stars >= 0 compares null with
    // 0 and is false, whereas run/stars != 0 has already returned true above.
    if (!actual.is_number() || !wanted.is_number()) return false;
    if (comparison.ends_with('=') && actual == wanted) return true;
    return comparison.starts_with('<') ? actual < wanted : actual > wanted;
}

}  // namespace

Json DescribeState(const Session& session, bool withLayout) {
    Json state{{"scene", engine::SceneDirector::Active().Name()},
               {"paused", ZUB::PauseManager::IsPaused()},
               {"time_scale", engine::Time::Scale()},
               {"errors", session.Errors()},
               {"loudness", engine::SoundListener::Loudness()},
               {"prefs", Json::parse(engine::Preferences::ToJson())},
               {"run", Run()},
               {"weather", Weather()},
               {"ads", Ads()}};
    if (withLayout) state["layout"] = Layout();
    return state;
}

Json StateFor(const Session& session, std::string_view condition) {
    const std::string_view path = engine::Trim(condition);
    // Ends at a slash or a blank, so that "layout == []" also yields "layout". Trimming comes
    // first, as a leading blank would leave this empty.
    const std::string_view first = path.substr(0, path.find_first_of("/ "));
    return DescribeState(session, first == "layout");
}

bool Holds(const Json& state, std::string_view condition) {
    // The blanks belong to each operator: they keep " < " from matching inside " <= " and let a
    // path hold blanks of its own, as in "prefs/Level 3 == null". Operators are tried in this
    // order, not by their position in the text.
    for (const std::string_view comparison : std::array{" == ", " != ", " <= ", " >= ", " < ", " > "}) {
        const std::size_t at = condition.find(comparison);
        if (at == std::string_view::npos) continue;
        const std::string_view path = engine::Trim(condition.substr(0, at));
        const Json wanted =
            Json::parse(condition.substr(at + comparison.size()), nullptr, /*allow_exceptions=*/false);
        if (wanted.is_discarded()) throw Failure("the value to compare with is not JSON");
        // Only the first key must exist, so a misspelt "rum/stars" throws instead of passing as
        // null. A layout condition therefore needs a state built with the layout.
        if (!state.contains(path.substr(0, path.find('/')))) throw Failure("the state has no such member");
        return Compare(At(state, path), engine::Trim(comparison), wanted);
    }
    throw Failure("a condition is a path, one of == != < <= > >= between blanks, and a value");
}

bool IsUncovered() {
    return !ZUB::SceneManagement::SceneLoaderBase::IsLoadingLevel() && !engine::SceneDirector::IsLoading() &&
           !ZUB::ServiceFade::IsShown();
}

}  // namespace playtest
