#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/settings/MediationInfo.h"
#include "engine/core/LaunchOptions.h"

namespace ZUB::ADS {

enum class ContentRating { None, G, PG, T, MA };
/// The pace of requests, from the most eager to the lightest on the device.
enum class LoadingManagerMode {
    FastestRequests,
    FastRequests,
    Optimal,
    HighePerformance,
    HighestPerformance
};
enum class AdSizeName { Standard = 0, Adaptive = 2 };

inline void Read(const engine::Value& value, ContentRating& out) { ReadNameOrNumber(value, out); }
inline void Read(const engine::Value& value, LoadingManagerMode& out) { ReadNameOrNumber(value, out); }
inline void Read(const engine::Value& value, AdSizeName& out) { ReadNameOrNumber(value, out); }

/// The ads settings of one platform. Its field names are also the keys of the remote order.
struct AdsSettingsData {
    /// Indices into `providers`, tried first to last.
    using Order = std::vector<int>;
    static constexpr std::uint8_t ConsentGiven = 1;
    static constexpr std::uint8_t ConsentAwaited = 2;

    /// The shipped record; without one, the demo order on a phone and no ads elsewhere.
    static AdsSettingsData GetForPlatform(engine::Platform platform);
    static std::string GetPlatformName(engine::Platform platform);
    /// Throws when the application has no alias on that platform.
    static std::string BuildRemoteUrl(std::string_view location, engine::Platform platform);

    void SetDemoSettings(engine::Platform platform);
    /// Marks the interval, the refresh delay and the pace as "take the fallback's".
    void SetEmptyForOverwrite();
    /// Applies a remote order. One that is malformed or has no "providers" is logged and changes nothing.
    bool Overwrite(std::string_view jsonData);
    /// Completes a remote order from the fallback `data`.
    void Overwrite(const AdsSettingsData& data, bool overwriteOrderIfEmpty);
    void OverwriteAdditional(const AdsSettingsData& data);
    /// Ends each order that uses the house network with its endless entry.
    void AddTargetAdToEnd();

    std::array<Order*, 3> Orders() { return {&Banner, &Interstitial, &Rewarded}; }
    std::array<const Order*, 3> Orders() const { return {&Banner, &Interstitial, &Rewarded}; }

    Order Banner;
    Order Interstitial;
    Order Rewarded;
    /// Expected revenue per thousand shows: carried, not read.
    std::vector<float> bEcpm;
    std::vector<float> iEcpm;
    std::vector<float> rEcpm;
    std::vector<MediationInfo> providers;
    std::string Location;
    std::string admob_app_id;
    std::string applovin_app_id;
    std::string ironsource_app_id;
    std::string target_ad_root;
    int allow_endless = 1;
    std::uint8_t children_tagged = 1;
    ContentRating ratingFilter = ContentRating::None;
    std::uint8_t ask_consent = 0;
    std::uint8_t ccpa_state = 0;
    bool analyticsCollection = true;
    bool debugMode = false;
    /// Seconds.
    float interstitial_delay = 30;
    int banner_refresh = 30;
    LoadingManagerMode loadingMode = LoadingManagerMode::Optimal;
    AdSizeName banner_size = AdSizeName::Standard;

private:
    /// All but `providers`.
    void DescribeOptions(engine::Fields& fields);
};

}  // namespace ZUB::ADS
