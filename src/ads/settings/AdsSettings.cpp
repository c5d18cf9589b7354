/*
 * Keeps the ads settings in one shared record and passes on changes. Consent, debug, mute and
 * child-tagging changes go to registered listeners, while the banner delay and loading mode go
 * straight to the Android bridge. Remote settings are loaded on first use of a `Remote` getter and
 * again on each update; they overwrite the delays and stop local requests from changing a delay
 * they define.
 */
#include "ads/settings/AdsSettings.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/android/AdsBridgeSettings.h"
#include "ads/standins/RemoteSettings.h"
#include "ads/waterfall/MediationManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::ADS {
namespace {

using engine::Platform;
using StandIns::RemoteSettings;

// Limits for the banner delay: a request of 5 becomes 10, and one of 40000 becomes 32767.
constexpr int ShortestRefresh = 10;
constexpr int LongestRefresh = 32767;

template <class Listener>
class Listeners {
public:
    // Adding a listener twice has no effect, so it is told once. Only the address is kept: a
    // listener must be removed before it is destroyed.
    void Add(Listener& listener) {
        if (!Contains(&listener)) list.push_back(&listener);
    }
    void Remove(Listener& listener) { std::erase(list, &listener); }

    void Tell(void (Listener::*change)(bool), bool value) const {
        // Walks a copy, because a listener may add or remove others while it is told. The
        // `Contains` check skips those removed meanwhile, and those added wait for the next
        // change.
        for (Listener* listener : std::vector(list)) {
            try {
                if (Contains(listener)) (listener->*change)(value);
            } catch (const std::exception& failure) {
                // A listener that throws is logged, and the rest are still told.
                AdsManager::LogException(failure);
            }
        }
    }

private:
    bool Contains(Listener* listener) const { return std::ranges::find(list, listener) != list.end(); }

    std::vector<Listener*> list;
};

struct Settings {
    AdsSettingsData settings = AdsSettingsData::GetForPlatform(engine::Device::GetPlatform());
    bool prepare_all_networks = false;
    Listeners<AdsSettings::IOptionsListener> listeners;
    Listeners<AdsSettings::Content::IListener> contentListeners;
    bool remoteStarted = false;
    std::vector<std::string> networksBlacklist;
};

Settings& State() { return engine::Service<Settings>(); }

bool OnAndroid() { return engine::Device::GetPlatform() == Platform::Android; }

// The one table from network name to app id, used for both reading and writing. The pointer leads
// into the live record. An unknown name gives null, which reads as an empty id and makes a write
// do nothing.
std::string* AppIdOf(std::string_view network) {
    AdsSettingsData& record = State().settings;
    if (network == "AdMob") return &record.admob_app_id;
    if (network == "AppLovin") return &record.applovin_app_id;
    if (network == "IronSource") return &record.ironsource_app_id;
    if (network == MediationInfo::HouseNetwork) return &record.target_ad_root;
    return nullptr;
}

}  // namespace

AdsSettingsData& AdsSettings::settings() { return State().settings; }

std::string AdsSettings::FindAppIDForNetwork(std::string_view network) {
    const std::string* id = AppIdOf(network);
    return id ? *id : "";
}

void AdsSettings::SetAppIdForNetwork(std::string_view network, std::string appId) {
    if (std::string* id = AppIdOf(network)) *id = std::move(appId);
}

// Only AdMob on iOS and Android has an answer; anything else logs an error and gives an empty id.
std::string AdsSettings::FindDemoAppIDForNetwork(std::string_view network, Platform platform) {
    if (network == "AdMob" && platform == Platform::IOS) return "ca-app-pub-3940256099942544~1458002511";
    if (network == "AdMob" && platform == Platform::Android) return "ca-app-pub-3940256099942544~3347511713";
    AdsManager::LogError(fmt::format("Not found Demo {} App Id for {}", network, engine::EnumName(platform)));
    return "";
}

// The result points into the live providers list, so do not keep it across a change of that list.
// Among equal identifiers the first wins, and null means none was found.
const MediationInfo* AdsSettings::FindMediationInfo(std::string_view identifier) {
    const auto& entries = settings().providers;
    const auto found = std::ranges::find(entries, identifier, &MediationInfo::identifier);
    return found == entries.end() ? nullptr : &*found;
}

AdSize AdsSettings::GetDefaultBannerSize() {
    return settings().banner_size == AdSizeName::Adaptive ? AdSize::Adaptive_banner
                                                          : AdSize::Standard_banner_320x50;
}

void AdsSettings::SetConsent(bool consent) {
    // Read before the new answer is stored, since storing it may end the wait.
    const bool wasWaiting = IsWaitConsentToInitialize();
    settings().ask_consent = consent ? AdsSettingsData::ConsentGiven : 0;
    AdsManager::Log("Consent changed to " + BoolText(consent));
    State().listeners.Tell(&IOptionsListener::OnConsentChanged, consent);
    if (!wasWaiting) return;
    AdsManager::Log("Initialize on set first consent state");
    // Queued for the next frame, after the listeners have heard the consent. It happens only if
    // start-up was waiting, so a later change of mind does not initialise again.
    NextFrameCall::Add(&AdsManager::ForceInitialize);
}

void AdsSettings::SetNativeDebug(bool debug) {
    AdsManager::LogWarning("Native debug mode changed to " + BoolText(debug));
    settings().debugMode = debug;
    State().listeners.Tell(&IOptionsListener::OnNativeDebugChanged, debug);
}

bool AdsSettings::IsMutedAdSounds() { return AdsInterop::IsMutedAdSounds(); }

// Stores nothing here: the hub keeps the mute state, and `OnMuteAdSoundsChanged` is what tells the
// listeners.
void AdsSettings::SetMutedAdSounds(bool muted) { AdsInterop::SetMutedAdSounds(muted); }

void AdsSettings::OnMuteAdSoundsChanged(bool muted) {
    AdsManager::Log("Mute ad changed to " + BoolText(muted));
    State().listeners.Tell(&IOptionsListener::OnMuteAdSoundsChanged, muted);
}

void AdsSettings::SetInterstitialInterval(float seconds) {
    // The fallback of -1 shows whether a remote value exists. Any value from 0 up wins over the
    // local request.
    if (Remote::GetInterstitialInterval(-1) >= 0) {
        AdsManager::LogWarning("Interstitial Interval failed to change as defined by RemoteSettings.");
    } else {
        settings().interstitial_delay = seconds;
    }
}

// Applies a delay without asking the remote settings, which is what `Remote::Refresh` needs; local
// requests go through `RequestBannerRefreshDelay`.
void AdsSettings::SetBannerRefreshDelay(int seconds) {
    seconds = std::clamp(seconds, ShortestRefresh, LongestRefresh);
    // Compared after clamping and before the record is written, so the SDK is called only on a
    // real change. With 10 stored, a request of 3 makes no call.
    if (OnAndroid() && seconds != settings().banner_refresh)
        Android::AdsBridgeSettings::SetRefreshBannerDelay(seconds);
    settings().banner_refresh = seconds;
}

void AdsSettings::RequestBannerRefreshDelay(int seconds) {
    if (Remote::GetRefreshBannerDelay(-1) > 0) {
        AdsManager::LogWarning("Banner Refresh failed to change as defined by RemoteSettings.");
    } else {
        SetBannerRefreshDelay(seconds);
    }
}

void AdsSettings::SetLoadingMode(LoadingManagerMode mode) {
    settings().loadingMode = mode;
    if (OnAndroid()) Android::AdsBridgeSettings::SetLoadingMode(mode);
}

bool AdsSettings::forcePrepareAllNetworksMode() { return State().prepare_all_networks; }

void AdsSettings::SetForcePrepareAllNetworksMode(bool on) {
    // Set before the managers update, so they find the new value.
    State().prepare_all_networks = on;
    MediationManager::CallUpdateManagers();
}

void AdsSettings::AddOptionsListener(IOptionsListener& listener) { State().listeners.Add(listener); }

void AdsSettings::RemoveOptionsListener(IOptionsListener& listener) { State().listeners.Remove(listener); }

void AdsSettings::Content::SetTaggedForChildren(bool forChildren) {
    settings().children_tagged = forChildren ? 1 : 0;
    State().contentListeners.Tell(&IListener::OnTaggedForChildrenChanged, forChildren);
}

void AdsSettings::Content::AddFiltersListener(IListener& listener) { State().contentListeners.Add(listener); }

void AdsSettings::Content::RemoveFiltersListener(IListener& listener) {
    State().contentListeners.Remove(listener);
}

void AdsSettings::Remote::Start() {
    // The flag is set before `Refresh`, whose getters call `Start` again. Set afterwards, it would
    // let them recurse without end.
    if (std::exchange(State().remoteStarted, true)) return;
    RemoteSettings::OnUpdated().Add(&UpdateRemoteSettings);
    Refresh();
}

bool AdsSettings::Remote::Switch(std::string_view key, bool fallback) {
    Start();
    return RemoteSettings::GetBool(key, fallback);
}

int AdsSettings::Remote::GetInterstitialInterval(int fallback) {
    Start();
    return RemoteSettings::GetInt("delay_ad_intertitial", fallback);
}

int AdsSettings::Remote::GetRefreshBannerDelay(int fallback) {
    Start();
    return RemoteSettings::GetInt("refresh_banner", fallback);
}

// Refers to the live list, which every `Refresh` clears and refills, so copy entries that must
// outlast an update.
const std::vector<std::string>& AdsSettings::Remote::networksBlacklist() {
    Start();
    return State().networksBlacklist;
}

// `defaultValue` stands when the remote settings lack the key, and for types that have no key.
bool AdsSettings::Remote::IsAdTypeEnabled(AdType type, bool defaultValue) {
    switch (type) {
        case AdType::Small: return Switch("use_ad_banner", defaultValue);
        case AdType::Interstitial: return Switch("use_ad_interstitial", defaultValue);
        case AdType::Rewarded: return Switch("use_ad_rewarded", defaultValue);
        default: return defaultValue;
    }
}

void AdsSettings::Remote::Refresh() {
    // A remote order may have set any number, and this one must fit an int.
    constexpr float Longest = 1e9F;
    const auto wholeSeconds = static_cast<int>(std::clamp(settings().interstitial_delay, -Longest, Longest));
    // The current delay is the fallback, so without a remote value it stays, less any fraction:
    // 45.7 becomes 45.
    settings().interstitial_delay = static_cast<float>(GetInterstitialInterval(wholeSeconds));
    SetBannerRefreshDelay(GetRefreshBannerDelay(settings().banner_refresh));

    // Kept in a local because the split items are views into it. They are copied into the list,
    // and empty ones are skipped: "A,,B" gives two entries.
    const std::string blacklist = RemoteSettings::GetString("blacklist_ads");
    State().networksBlacklist.clear();
    for (const std::string_view item : engine::Split(blacklist, ',')) {
        if (!item.empty()) State().networksBlacklist.emplace_back(item);
    }
}

void AdsSettings::Remote::UpdateRemoteSettings() {
    // The new values must be in place before the hub checks its ad types again.
    Refresh();
    AdsInterop::RefreshAdTypesStatus();
}

}  // namespace ZUB::ADS
