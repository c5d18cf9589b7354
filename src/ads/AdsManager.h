#pragma once

#include <memory>
#include <string>

#include "ads/IAdsInternalManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace ZUB::ADS {

class BaseBannerLifecycle;

/// What the game asks of the ads. A full-screen show that is refused still ends in its close event, on the
/// next frame, so that nobody waits for ever.
class AdsManager {
public:
    using StatusHandler = engine::Delegate<const std::shared_ptr<IAdStatus>&>;

    /// Start-up hook: installs the platform's back-end, unless the ads wait for consent.
    static void ForceInitialize();

    /// Whether any ads come unasked, that is, any but rewarded videos.
    static bool IsAdsEnabled();
    static bool IsAdsEnabled(AdTypeFlags types);
    static void SetAdsEnabled(bool enabled);
    static void EnableAdTypes(AdTypeFlags types);
    static void DisableAdTypes(AdTypeFlags types);
    /// Whether the back-end really serves the type.
    static bool IsAdsProcessing(AdType type);
    static bool IsAdReady(AdType type);
    /// At once, whatever the interval. Naming a network goes straight to the back-end: no close is queued.
    static bool Show(AdType type, const std::string& network = {});

    // The banner.
    static BaseBannerLifecycle& smallBannerLifecycle();
    static void SetSmallBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle);
    static void ShowSmallBanner(AdPosition ad_pos = AdPosition::Undefined);
    static void HideSmallBanner();
    static void RefreshSmallBanner(AdPosition ad_pos, AdSize ad_size);
    static void RefreshSmallBannerForCurrentScene();
    static bool GetBannerVisible();
    static AdSize GetAdSize();
    static AdPosition GetAdPos();
    /// Zero while no banner is visible.
    static engine::Vec2 GetBannerSizeInPX();

    // Interstitials. The interval between them is real time, and counts from the launch.
    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowInterstitial() { return ShowInterstitial(false); }
    static bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
    static bool IsDisplayedInterstitial() { return AdsInterop::interstitial_shown(); }
    static float GetInterDelayLeft();
    static bool IsInterDelayPassed();
    static void ResetLastInterstitialTime();
    static void SetInterDelayDone();

    // Rewarded videos.
    static bool ShowRewardedVideoAd();
    /// Calls one of the two when the video ends; neither when the answer is false. `successOnDisabled`
    /// rewards without a video where the player has no ads at all.
    static bool TryShowRewardedVideoAd(const engine::Action& successful, const engine::Action& fail,
                                       bool successOnDisabled = false);
    /// Without a video, an interstitial earns the reward. With neither, `fail` is called at once.
    static bool ShowRewardedElseInterAd(const engine::Action& successful, const engine::Action& fail,
                                        bool successOnDisabled = true);
    static bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }
    static bool IsDisplayedRewardedVideo() { return AdsInterop::rewarded_shown(); }
    /// For the back-ends, just before they tell the hub.
    static void RewardedComplete();
    static void RewardedClosed();

    // Obsolete: rewarded videos have no interval.
    static bool IsRewardedDelayPassed() { return true; }
    static float GetRewardedDelayLeft() { return 0; }
    static void ResetLastRewardedTime() {}
    static void SetRewardedDelayDone() {}

    static auto& OnAdsEnabled() { return AdsInterop::OnAdsEnabled(); }
    static auto& OnInterstitialShown() { return AdsInterop::OnInterstitialShown(); }
    static auto& OnInterstitialClosed() { return AdsInterop::OnInterstitialClosed(); }
    static auto& OnRewardedShown() { return AdsInterop::OnRewardedShown(); }
    static auto& OnRewardedComplete() { return AdsInterop::OnRewardedCompleted(); }
    static auto& OnRewardedClosed() { return AdsInterop::OnRewardedClosed(); }

    /// The Android SDK reports statuses only while this event has handlers.
    struct OnStatusChanged {
        static void Add(const StatusHandler& handler);
        static void Remove(const StatusHandler& handler);
    };
    static void ChangeAdStatus(const std::shared_ptr<IAdStatus>& status);
    static std::string GetInfoLastActiveAd(AdType type);
    static AdStatusList GetAdStatus(AdType type);
    static AdOrder GetAdOrder(AdType type);

    /// Only in the settings' debug mode. Main thread only.
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogException(const std::exception& failure, const std::string& context = {});

private:
    static void CallRewardOnInterstitialClosed();
};

/// Obsolete: the names that older callers know. Each ignores its first argument.
class ManagerGoogle : public AdsManager {
public:
    static bool IsAdmobEnabled() { return IsAdsEnabled(); }
    static void HideSmallBanner(bool /*unused*/) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(bool /*unused*/, AdPosition ad_pos = AdPosition::Undefined) {
        AdsManager::ShowSmallBanner(ad_pos);
    }
    static bool ShowInterstitial(bool /*unused*/, bool ignore_delay) {
        return AdsManager::ShowInterstitial(ignore_delay);
    }
    static void ShowFullscreenBanner(bool /*unused*/, bool ignore_delay) {
        AdsManager::ShowInterstitial(ignore_delay);
    }
    static bool ShowRewardedVideoAd(bool /*unused*/, bool /*unused*/) {
        return AdsManager::ShowRewardedVideoAd();
    }
};

/// As the ads' log lines and analytics spell it.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace ZUB::ADS
