/*
 * Reads the game's current version from its store page and keeps the outcome in preferences, so
 * that a later start can warn the player without a new request. Control runs from the start-up
 * hook to CheckVersion, which either downloads the page or goes straight to the warning. A
 * downloaded page passes through ParsePage to CompareVersion, which saves or clears the pending
 * update and then raises the event. The warning and the update button both read that saved state,
 * so the preferences must be written before either looks.
 */
#include "framework/store/CheckVersionModule.h"

#include <optional>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "framework/services/AwakeStatic.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"
#include "framework/ui/WarningPanel.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

constexpr std::string_view dataLastCheckVersionPref = "dateVersLastCheck";
constexpr std::string_view firstRequereUpdatePref = "dateFirstRequereUpdate";
constexpr std::string_view requereUpdateVersionPref = "requereVersionUpdateStr";
constexpr int DaysOfGrace = 14;
constexpr std::string_view VersionMarker = ">Current Version<";
constexpr std::size_t ExcerptLength = 120;
constexpr const char* UserAgent =
    "User-Agent: Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

// A type of its own, so that Service can hold this event apart from others with the same
// signature.
struct VersionChecked : Event<const std::string&> {};

/// Two to four parts. Compared as a list, 1.2 comes before 1.2.0.
using Version = std::vector<unsigned>;

// Parts are compared as numbers, not as text: 1.10 becomes {1, 10} and ranks above 1.9, which is
// {1, 9}. One bad part, or a count of parts outside 2 to 4, voids the whole text.
std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    for (const std::string_view part : Split(text, '.')) {
        const auto number = ParseNumber<unsigned>(Trim(part));
        if (!number) return std::nullopt;
        version.push_back(*number);
    }
    if (version.size() < 2 || version.size() > 4) return std::nullopt;
    return version;
}

bool IsNewer(std::string_view version) {
    // An empty optional sorts below every version, so a text that does not parse is never newer.
    // This also covers the case where no update was saved.
    return ParseVersion(version) > ParseVersion(Application::Current().Game().version);
}

bool OnAndroid() { return Device::GetPlatform() == Platform::Android; }

// The two entries are deleted together. A first date left behind would make the next update start
// with part of its grace period used up.
void ForgetUpdate() {
    Preferences::Delete(firstRequereUpdatePref);
    Preferences::Delete(requereUpdateVersionPref);
}

void WarnOfFailure(std::string_view reason) {
    Log::Warning(fmt::format("Check version on market failed! Error:{}", reason));
}

}  // namespace

void CheckVersionModule::StaticAwake() {
    AwakeStatic::Done("CheckVersionModule");
    if (OnAndroid()) NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
    const bool canAsk =
        Device::Network() != Reachability::NotReachable && !Device::ServiceSetting("store_url").empty();
    if (canAsk && Utils::HasTimePassed(dataLastCheckVersionPref, 1, true)) {
        CoroutineHandler::Start(DownloadVersionGooglePlay());
    } else {
        // Without a request the answer saved by an earlier check still counts, so a player who is
        // offline is warned too.
        ShowCheckResult();
    }
}

Routine CheckVersionModule::DownloadVersionGooglePlay() {
    WebOptions options;
    options.headers.emplace_back(UserAgent);
    const WebRequest request(
        fmt::format("{}/store/apps/details?id={}&hl=en", Device::ServiceSetting("store_url"),
                    WebRequest::Escape(ConstSettings::GetApplicationAlias())),
        options);
    while (!request.IsDone()) co_yield Wait::NextFrame();

    if (request.Error().empty()) {
        // The date is set for any answer that came without an error, even if no version is found
        // in it. A failed request leaves the date alone, so it does not use up the day's check.
        Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
        if (!ParsePage(request.Body())) ForgetUpdate();
    } else {
        WarnOfFailure(request.Error());
        ForgetUpdate();
    }
    NextFrameCall::SavePrefs();
}

bool CheckVersionModule::ParsePage(std::string_view page) {
    const std::size_t marker = page.find(VersionMarker);
    // False makes the caller forget a saved update, while true leaves it to the code below to keep
    // or change it.
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view excerpt = page.substr(marker + VersionMarker.size(), ExcerptLength);
    Log::Info(excerpt);

    // Looks for the first digit right after a '>' and reads up to the next '<'. An excerpt of
    // /div><span>1.25</span> gives 1.25. Starting at 1 keeps the look back at start - 1 in range.
    for (std::size_t start = 1; start < excerpt.size(); ++start) {
        if (excerpt[start - 1] != '>' || excerpt[start] < '0' || excerpt[start] > '9') continue;
        const std::size_t end = excerpt.find('<', start);
        // The excerpt ended inside the version, so the text may be cut short. It is not compared,
        // and a saved update stays.
        if (end == std::string_view::npos) return true;
        const std::string version(excerpt.substr(start, end - start));
        // Texts of 4 or 5 characters, such as 1.25 or 1.2.3, go on to the comparison. Other
        // lengths are logged and leave the saved update as it is.
        if (version.size() != 4 && version.size() != 5) {
            WarnOfFailure(fmt::format(" wrong version size {} chars.", version.size()));
        } else if (CompareVersion(version)) {
            ShowCheckResult();
        }
        return true;
    }
    WarnOfFailure(" not found version");
    return false;
}

bool CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
    if (!loadedVersion.empty() && !ParseVersion(loadedVersion)) {
        Log::Error(fmt::format("Version in market: '{}' is not a version.", loadedVersion));
        return false;
    }
    if (IsNewer(loadedVersion)) {
        Preferences::SetString(requereUpdateVersionPref, loadedVersion);
        // Set once per pending update: if the store moves on to a still newer version, the days
        // already counted stay counted.
        if (!Preferences::Has(firstRequereUpdatePref)) Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
        Log::Warning(fmt::format("Version in market: '{}' need update.", loadedVersion));
    } else {
        ForgetUpdate();
        Log::Info(fmt::format("Version in market: '{}' no update required.", loadedVersion));
    }
    // Comes after the preferences are written, because UpdateAppButton reads them in its handler
    // instead of using the version it is given.
    OnVersionChecked().Invoke(loadedVersion);
    return true;
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) return;
    WarningPanel& panel = WarningPanel::ShowUpdateApplication();
    // Counts from the day the update was first seen. Once the grace period is over, cancelling
    // quits the game.
    if (Utils::HasTimePassed(firstRequereUpdatePref, DaysOfGrace, false)) {
        panel.OnCancel([] { Application::Current().Quit(); }, false);
    } else {
        panel.OnCancel({}, true).OnFadeClick({}, true);
    }
}

bool CheckVersionModule::IsAvailableUpdateApp() {
    return IsNewer(Preferences::GetString(requereUpdateVersionPref));
}

Event<const std::string&>& CheckVersionModule::OnVersionChecked() { return Service<VersionChecked>(); }

void UpdateAppButton::Awake() {
    // An update known from an earlier check leaves the button visible at once. Otherwise it hides,
    // and on Android it waits for the check to finish; elsewhere no check is started from the
    // hook, so it does not listen.
    if (OnAndroid() && CheckVersionModule::IsAvailableUpdateApp()) return;
    if (OnAndroid()) CheckVersionModule::OnVersionChecked().Add({this, &UpdateAppButton::OnVersionChecked});
    Owner().SetActive(false);
}

void UpdateAppButton::OnVersionChecked(const std::string& /*version*/) {
    if (CheckVersionModule::IsAvailableUpdateApp()) Owner().SetActive(true);
}

void UpdateAppButton::OnPointerClick(const PointerEvent& /*event*/) {
    Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

}  // namespace ZUB
