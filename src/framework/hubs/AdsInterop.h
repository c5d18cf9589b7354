#pragma once

#include <memory>

#include "framework/hubs/AdTypes.h"
#include "framework/services/SafeEvent.h"

namespace ZUB {

/// Where the framework meets whichever ad back-end is active. Main thread only.
class AdsInterop {
public:
    /// Null until the ads start-up installs one.
    static std::shared_ptr<IAdsManager>& manager();

    static AdTypeFlags GetEnabledAdTypes();
    static void EnableAdTypes(AdTypeFlags types);
    static void RefreshAdTypesStatus();

    static bool IsMutedAdSounds();
    static void SetMutedAdSounds(bool muted);

    static bool ShowAd(AdType type, std::string_view network = {});
    static bool ShowBannerAd(std::string_view network = {});
    static bool ShowInterstitialAd(std::string_view network = {});
    static bool ShowRewarded(std::string_view network = {});
    static bool HideAd(AdType type);
    static void RefreshBannerAd(AdPosition position, AdSize size);

    /// The handlers of a close still see its flag set, and so can tell it from the close of a refused show.
    static void InterstitialClosed();
    static void RewardedCompleted();
    static void RewardedClosed();

    static bool interstitial_shown();
    static bool rewarded_shown();
    static bool IsFullScreenShown() { return interstitial_shown() || rewarded_shown(); }

    static engine::Event<bool>& OnShowBannerAd();
    static engine::Event<>& OnHideBannerAd();
    static SafeEvent<AdPosition, AdSize>& OnRefreshBannerAd();
    static SafeEvent<AdType, bool>& OnAdsEnabled();
    static engine::Event<>& OnInterstitialShown();
    static SafeEvent<>& OnInterstitialClosed();
    static engine::Event<>& OnRewardedShown();
    static engine::Event<>& OnRewardedCompleted();
    static SafeEvent<>& OnRewardedClosed();
};

}  // namespace ZUB
