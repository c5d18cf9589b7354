#pragma once

#include <string>
#include <vector>

#include "ads/AdStatus.h"
#include "ads/settings/AdsSettingsData.h"
#include "engine/core/Delegate.h"

namespace ZUB::ADS {

/// The ads settings in force, with their listeners. Changes last for the launch and are not stored.
class AdsSettings {
public:
    static constexpr const char* log_tag = "MDX ";
    using Completion = engine::Delegate<const AdsSettingsData&>;

    /// A listener must be removed before it is destroyed, unless the launch is ending.
    class IOptionsListener {
    public:
        virtual ~IOptionsListener() = default;
        virtual void OnConsentChanged(bool consent) = 0;
        virtual void OnNativeDebugChanged(bool debug) = 0;
        virtual void OnMuteAdSoundsChanged(bool muted) = 0;
    };

    /// What the ads may show.
    class Content {
    public:
        class IListener {
        public:
            virtual ~IListener() = default;
            virtual void OnTaggedForChildrenChanged(bool forChildren) = 0;
            virtual void OnDesignedForFamiliesChanged(bool forFamilies) = 0;
            virtual void OnRatingFilterChanged(ContentRating rating) = 0;
        };

        static bool IsTaggedForChildren() { return settings().children_tagged == 1; }
        static void SetTaggedForChildren(bool forChildren);
        static void AddFiltersListener(IListener& listener);
        static void RemoveFiltersListener(IListener& listener);

        // Obsolete: none of these reaches a network.
        static bool IsDesignedForFamilies() { return false; }
        static void SetDesignedForFamilies(bool /*forFamilies*/) {}
        static ContentRating GetContentRating() { return settings().ratingFilter; }
        static void SetContentRating(ContentRating rating) { settings().ratingFilter = rating; }
    };

    /// The switches of the remote-settings service, which overrule the record from their first use on.
    class Remote {
    public:
        static int GetInterstitialInterval(int fallback);
        static int GetRefreshBannerDelay(int fallback);
        static const std::vector<std::string>& networksBlacklist();
        static bool IsAdTypeEnabled(AdType type, bool defaultValue);
        static bool IsCollectResponseInfo() { return Switch("analytics_response_info", false); }
        static bool IsCollectAdAllowedInfo() { return Switch("analytics_ad_allowed", false); }
        static bool IsAllowedAdNoNetwork() { return Switch("allow_ad_no_net", false); }
        static void Refresh();
        static void UpdateRemoteSettings();

    private:
        static void Start();
        static bool Switch(std::string_view key, bool fallback);
    };

    static AdsSettingsData& settings();
    /// Delivers the record for the waterfall, with the remote order where one can be had. When the first
    /// download fails, `complete` is called with a fallback, and again once an order arrives.
    static void Load(const Completion& complete);

    static std::string FindAppIDForNetwork(std::string_view network);
    static void SetAppIdForNetwork(std::string_view network, std::string appId);
    static std::string FindDemoAppIDForNetwork(std::string_view network, engine::Platform platform);
    static const MediationInfo* FindMediationInfo(std::string_view identifier);
    static AdSize GetDefaultBannerSize();

    static bool GetConsent() { return settings().ask_consent == AdsSettingsData::ConsentGiven; }
    static bool IsWaitConsentToInitialize() {
        return settings().ask_consent == AdsSettingsData::ConsentAwaited;
    }
    static void SetConsent(bool consent);
    static std::uint8_t GetDoNotSell() { return settings().ccpa_state; }
    static void SetDoNotSell(std::uint8_t state) { settings().ccpa_state = state; }
    static bool IsNativeDebugEnabled() { return settings().debugMode; }
    static void SetNativeDebug(bool debug);
    static bool IsMutedAdSounds();
    static void SetMutedAdSounds(bool muted);
    /// The back-ends call this when the hub's flag has changed.
    static void OnMuteAdSoundsChanged(bool muted);

    static float GetInterstitialInterval() { return settings().interstitial_delay; }
    static void SetInterstitialInterval(float seconds);
    static int GetBannerRefreshDelay() { return settings().banner_refresh; }
    static void SetBannerRefreshDelay(int seconds);
    /// The same, unless the remote settings define the delay.
    static void RequestBannerRefreshDelay(int seconds);
    static LoadingManagerMode loadingMode() { return settings().loadingMode; }
    static void SetLoadingMode(LoadingManagerMode mode);
    /// Every entry keeps an ad loaded, not just the best one.
    static bool forcePrepareAllNetworksMode();
    static void SetForcePrepareAllNetworksMode(bool on);

    static void AddOptionsListener(IOptionsListener& listener);
    static void RemoveOptionsListener(IOptionsListener& listener);

    // Obsolete.
    static void SetRewardedVideoInterval(float /*seconds*/) {}
    static float GetRewardedVideoInterval() { return 0; }
    static const std::string& GetLocation() { return settings().Location; }
};

}  // namespace ZUB::ADS
