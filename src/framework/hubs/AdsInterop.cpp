/*
 * Passes ad requests to the installed back-end and tells the rest of the program what came of
 * them. All state lives in one shared hub: the back-end, the allowed types, the mute flag and the
 * events. A full-screen ad is marked as shown by the request and unmarked by the matching close
 * call, and the ordered views are hidden in between. Without a back-end, requests to show or hide
 * return false.
 */
#include "framework/hubs/AdsInterop.h"

#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"
#include "framework/ui/OrderedViews.h"

namespace ZUB {

using namespace engine;

namespace {

constexpr std::string_view TypesKey = "typesadsavailable";
/// Older versions set this to allow rewarded videos only.
constexpr std::string_view LegacyKey = "AdmobDisabled";

struct FullScreenAd {
    bool shown = false;
    Event<> onShown;
    SafeEvent<> onClosed;
};

struct AdHub {
    // `enabledAds` has already been read from the preferences when this body runs. The old key
    // counts only if the stored set is `Everything`, which is also the default when nothing is
    // stored.
    AdHub() {
        if (enabledAds == AdTypeFlags::Everything && Preferences::GetInt(LegacyKey) != 0)
            Store(AdTypeFlags::Rewarded);
    }

    void Store(AdTypeFlags types) {
        enabledAds = types;
        Preferences::SetInt(TypesKey, static_cast<int>(types));
        // Without this, a later choice of `Everything` would be cut back to rewarded ads at the
        // next start.
        Preferences::Delete(LegacyKey);
        NextFrameCall::SavePrefs();
    }

    std::shared_ptr<IAdsManager> manager;
    AdTypeFlags enabledAds{Preferences::GetInt(TypesKey, static_cast<int>(AdTypeFlags::Everything))};
    bool isAdMuted = false;
    FullScreenAd interstitial;
    FullScreenAd rewarded;
    Event<> onRewardedCompleted;
    Event<bool> onShowBannerAd;
    Event<> onHideBannerAd;
    SafeEvent<AdPosition, AdSize> onRefreshBannerAd;
    SafeEvent<AdType, bool> adTypeEnabled;
};

AdHub& Hub() { return Service<AdHub>(); }

// Plain events go through here, so that their handlers run inside `Utils::Try`; the `SafeEvent`
// ones are invoked directly.
template <class... Args>
void Raise(const Event<Args...>& event, Args... args) {
    Utils::Try("AdsInterop", [&] { event.Invoke(args...); });
}

bool ShowFullScreen(FullScreenAd& ad, AdType type, std::string_view network) {
    if (!Hub().manager) return false;
    // Set before the call, so that whatever the back-end raises during it already sees the ad as
    // shown. A refusal puts the old value back, so a second request that is refused while an ad is
    // up leaves the flag set.
    const bool wasShown = std::exchange(ad.shown, true);
    if (!Hub().manager->ShowAd(type, network)) {
        ad.shown = wasShown;
        return false;
    }
    OrderedViewsManager::SetVisibility(false);
    Raise(ad.onShown);
    return true;
}

void Close(FullScreenAd& ad) {
    // The flag must be cleared last, as the handlers may read it.
    ad.onClosed.Invoke();
    OrderedViewsManager::SetVisibility(true);
    ad.shown = false;
}

}  // namespace

// Returns a reference, so the back-end is installed by assigning to it.
std::shared_ptr<IAdsManager>& AdsInterop::manager() { return Hub().manager; }
AdTypeFlags AdsInterop::GetEnabledAdTypes() { return Hub().enabledAds; }

// Saves only a real change, but always refreshes, which brings a newly installed back-end into
// line with the stored set.
void AdsInterop::EnableAdTypes(AdTypeFlags types) {
    if (types != Hub().enabledAds) Hub().Store(types);
    RefreshAdTypesStatus();
}

void AdsInterop::RefreshAdTypesStatus() {
    if (!manager()) return Log::Error("Manager is null");
    for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native}) {
        const bool before = manager()->IsEnabled(type);
        manager()->SetEnabled(type, Has(Hub().enabledAds, type));
        // Asks the back-end again instead of trusting the request, so listeners hear only of
        // changes that took hold. The value sent, `!before`, is the new state.
        if (manager()->IsEnabled(type) != before) OnAdsEnabled().Invoke(type, !before);
    }
}

bool AdsInterop::IsMutedAdSounds() { return Hub().isAdMuted; }

void AdsInterop::SetMutedAdSounds(bool muted) {
    // The choice is remembered even without a back-end, but it is passed on only at the moment it
    // changes.
    if (std::exchange(Hub().isAdMuted, muted) != muted && manager()) manager()->SetMutedAdSounds(muted);
}

bool AdsInterop::ShowAd(AdType type, std::string_view network) {
    switch (type) {
        case AdType::Small: return ShowBannerAd(network);
        case AdType::Interstitial: return ShowInterstitialAd(network);
        case AdType::Rewarded: return ShowRewarded(network);
        // `Native` and `None` can't be shown this way.
        default: return false;
    }
}

bool AdsInterop::ShowBannerAd(std::string_view network) {
    if (!manager() || !manager()->ShowAd(AdType::Small, network)) return false;
    Raise(OnShowBannerAd(), false);
    return true;
}

bool AdsInterop::ShowInterstitialAd(std::string_view network) {
    return ShowFullScreen(Hub().interstitial, AdType::Interstitial, network);
}

bool AdsInterop::ShowRewarded(std::string_view network) {
    return ShowFullScreen(Hub().rewarded, AdType::Rewarded, network);
}

bool AdsInterop::HideAd(AdType type) {
    if (!manager() || !manager()->HideAd(type)) return false;
    // Only a banner reports its hiding here; full-screen ads report through their close calls.
    if (type == AdType::Small) Raise(OnHideBannerAd());
    return true;
}

void AdsInterop::RefreshBannerAd(AdPosition position, AdSize size) {
    OnRefreshBannerAd().Invoke(position, size);
}
void AdsInterop::InterstitialClosed() { Close(Hub().interstitial); }
// Completion leaves the shown flag alone; `RewardedClosed` clears it.
void AdsInterop::RewardedCompleted() { Raise(OnRewardedCompleted()); }
void AdsInterop::RewardedClosed() { Close(Hub().rewarded); }
bool AdsInterop::interstitial_shown() { return Hub().interstitial.shown; }
bool AdsInterop::rewarded_shown() { return Hub().rewarded.shown; }

Event<bool>& AdsInterop::OnShowBannerAd() { return Hub().onShowBannerAd; }
Event<>& AdsInterop::OnHideBannerAd() { return Hub().onHideBannerAd; }
SafeEvent<AdPosition, AdSize>& AdsInterop::OnRefreshBannerAd() { return Hub().onRefreshBannerAd; }
SafeEvent<AdType, bool>& AdsInterop::OnAdsEnabled() { return Hub().adTypeEnabled; }
Event<>& AdsInterop::OnInterstitialShown() { return Hub().interstitial.onShown; }
SafeEvent<>& AdsInterop::OnInterstitialClosed() { return Hub().interstitial.onClosed; }
Event<>& AdsInterop::OnRewardedShown() { return Hub().rewarded.onShown; }
Event<>& AdsInterop::OnRewardedCompleted() { return Hub().onRewardedCompleted; }
SafeEvent<>& AdsInterop::OnRewardedClosed() { return Hub().rewarded.onClosed; }

}  // namespace ZUB
