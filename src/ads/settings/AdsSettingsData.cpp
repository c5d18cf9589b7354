/*
 * Builds the ads settings of one platform, applies a remote order to them and completes the result
 * from a fallback. A shipped record is read whole, or the demo order stands in for it on a phone.
 * For a remote order, a fresh record is first marked with SetEmptyForOverwrite, then given the
 * JSON text, then merged with the fallback; the marks only work in that sequence. Shipped and
 * remote records share the field list in DescribeOptions, but each reads "providers" its own way.
 * Orders hold positions in `providers`, so merging into a filled list changes entries in place and
 * adds new ones only at the end.
 */
#include "ads/settings/AdsSettingsData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB::ADS {
namespace {

using engine::Platform;

// Lies outside the named modes, which run from 0 to 4, and marks a pace that no order has set. It
// is also the largest number ReadNameOrNumber takes, so an order that sends 255 gets the
// fallback's pace.
constexpr auto ModeNotSet = static_cast<LoadingManagerMode>(255);

std::string PlatformDigit(Platform platform) {
    if (platform == Platform::Android) return "0";
    if (platform == Platform::IOS) return "1";
    AdsManager::LogError(
        fmt::format("Not supported platform for ZUB mediation {}", engine::EnumName(platform)));
    return "9";
}

/// The order service may send more than this version of the game knows.
MediationInfo ReadRemoteEntry(const engine::Value& value) {
    MediationInfo entry;
    // A null still yields an entry, an empty one, so later indices hold: in [a, null, b], index 2
    // remains b.
    if (value.IsNull()) return entry;
    engine::Fields fields(value);
    entry.Describe(fields);
    return entry;
}

}  // namespace

AdsSettingsData AdsSettingsData::GetForPlatform(Platform platform) {
    AdsSettingsData record;
    // The editor shares Android's path, settings/AdsSettingsAndroid.json, but gets no demo order
    // when that record is absent.
    const std::string path = "settings/AdsSettings" + GetPlatformName(platform) + ".json";
    if (engine::Resources::Find(path)) {
        const engine::Document document = engine::Resources::Load(path);
        const engine::Value value(document);
        engine::Fields fields(value);
        record.DescribeOptions(fields);
        fields("providers", record.providers);
        // Has to follow both reads, because DescribeOptions does not name "providers".
        fields.RejectUnknown();
    } else if (platform == Platform::Android || platform == Platform::IOS) {
        record.SetDemoSettings(platform);
    }
    return record;
}

std::string AdsSettingsData::GetPlatformName(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::IOS: return "IOS";
        // The editor previews the phone's ads, and must not turn them on for the desktop.
        case Platform::Editor: return "Android";
        default: return "";
    }
}

std::string AdsSettingsData::BuildRemoteUrl(std::string_view location, Platform platform) {
    using engine::Device;
    using engine::WebRequest;
    const std::string digit = PlatformDigit(platform);
    const std::string alias = ConstSettings::GetApplicationAlias(platform);
    if (alias.empty()) throw std::out_of_range("Alias");

    // The hash covers the unescaped alias, then the digit, then the salt. Joining them in another
    // sequence, or escaping the alias first, would give another hash for the same query.
    const std::string hash = Utils::Md5Sum(alias + digit + Device::ServiceSetting("ad_order_salt"));
    std::string url = fmt::format("{}/Scr/mdx.php?platform={}&bundle={}&hash={}&lang={}",
                                  Device::ServiceSetting("ad_order_url"), digit, WebRequest::Escape(alias),
                                  hash, WebRequest::Escape(Device::Language()));
    if (!location.empty()) url += "&country=" + WebRequest::Escape(location);
    return url;
}

void AdsSettingsData::DescribeOptions(engine::Fields& fields) {
    fields("Banner", Banner);
    fields("Interstitial", Interstitial);
    fields("Rewarded", Rewarded);
    fields("bEcpm", bEcpm);
    fields("iEcpm", iEcpm);
    fields("rEcpm", rEcpm);
    fields("Location", Location);
    fields("admob_app_id", admob_app_id);
    fields("applovin_app_id", applovin_app_id);
    fields("ironsource_app_id", ironsource_app_id);
    fields("target_ad_root", target_ad_root);
    fields("allow_endless", allow_endless);
    fields("children_tagged", children_tagged);
    fields("ratingFilter", ratingFilter);
    fields("ask_consent", ask_consent);
    fields("ccpa_state", ccpa_state);
    fields("analyticsCollection", analyticsCollection);
    fields("debugMode", debugMode);
    fields("interstitial_delay", interstitial_delay);
    fields("banner_refresh", banner_refresh);
    fields("loadingMode", loadingMode);
    fields("banner_size", banner_size);
}

void AdsSettingsData::SetDemoSettings(Platform platform) {
    providers = {MediationInfo("AdMob", MediationInfo::demo_id, MediationInfo::demo_id)};
    // Index 0 is the single entry set above, which all three kinds of ad share.
    for (Order* order : Orders()) *order = {0};
    admob_app_id = AdsSettings::FindDemoAppIDForNetwork("AdMob", platform);
}

void AdsSettingsData::SetEmptyForOverwrite() {
    // The marks are negative because 0 is a usable value: an order that sends 0 keeps it through
    // the merge.
    interstitial_delay = -1;
    banner_refresh = -1;
    loadingMode = ModeNotSet;
}

bool AdsSettingsData::Overwrite(std::string_view jsonData) {
    if (jsonData.empty()) return false;
    try {
        const auto document = engine::Document::Parse("the ad order", jsonData);
        const engine::Value value(document);
        // The order is applied to a copy, so a DataError halfway through the options or the
        // entries leaves this record as it was.
        AdsSettingsData applied = *this;
        engine::Fields fields(value);
        applied.DescribeOptions(fields);

        const engine::Value entries = value.Member("providers");
        // The received list replaces the old one instead of extending it, since the received
        // orders count from the start of that list.
        applied.providers.clear();
        for (std::size_t i = 0; i < entries.Size(); ++i)
            applied.providers.push_back(ReadRemoteEntry(entries.Item(i)));
        *this = std::move(applied);
        return true;
    } catch (const engine::DataError& failure) {
        AdsManager::LogException(failure);
        return false;
    }
}

void AdsSettingsData::Overwrite(const AdsSettingsData& data, bool overwriteOrderIfEmpty) {
    // An empty list takes the fallback's entries and orders together, as indices mean nothing
    // without their list. Without the flag it stays empty. A filled list keeps its own entries and
    // only borrows settings for them.
    if (providers.empty()) {
        if (overwriteOrderIfEmpty) {
            providers = data.providers;
            for (std::size_t i = 0; i < Orders().size(); ++i) *Orders()[i] = *data.Orders()[i];
        }
    } else if (!data.providers.empty()) {
        for (MediationInfo& entry : providers) {
            // Entries match by net and label. The search runs backwards, so of two equal entries
            // in the fallback the later one supplies the settings.
            const auto known = std::find(data.providers.rbegin(), data.providers.rend(), entry);
            // Absent and empty settings are both filled in; text that the order sent is kept.
            if (entry.arguments().empty() && known != data.providers.rend()) entry.settings = known->settings;
        }
        // A kind of ad that this build does not use stays off, whatever the service says.
        for (std::size_t i = 0; i < Orders().size(); ++i) {
            if (data.Orders()[i]->empty()) Orders()[i]->clear();
        }
    }
    // Comes after the list and orders are settled: the new entry's index is the list's length, and
    // a kind switched off above must have no house ad left to extend.
    AddTargetAdToEnd();
    OverwriteAdditional(data);
}

void AdsSettingsData::OverwriteAdditional(const AdsSettingsData& data) {
    if (admob_app_id.empty()) admob_app_id = data.admob_app_id;
    if (applovin_app_id.empty()) applovin_app_id = data.applovin_app_id;
    if (ironsource_app_id.empty()) ironsource_app_id = data.ironsource_app_id;
    // These three are taken from the fallback unconditionally, so a remote order cannot change the
    // child tag, the consent state or the debug mode. The app ids above yield only where the order
    // left them empty.
    children_tagged = data.children_tagged;
    ask_consent = data.ask_consent;
    debugMode = data.debugMode;
    if (interstitial_delay < 0) interstitial_delay = data.interstitial_delay;
    if (banner_refresh < 0) banner_refresh = data.banner_refresh;
    if (loadingMode == ModeNotSet) loadingMode = data.loadingMode;
}

void AdsSettingsData::AddTargetAdToEnd() {
    const MediationInfo endless = MediationInfo::CreateZUBTargetLow();
    // Makes repeated calls harmless: once the endless entry is listed, neither the list nor the
    // orders grow again.
    if (std::find(providers.begin(), providers.end(), endless) != providers.end()) return;

    const auto count = static_cast<int>(providers.size());
    const auto isHouseAd = [&](int index) {
        // Orders can come from outside, so an index beyond the list is skipped instead of read.
        return index >= 0 && index < count && providers[index].net == endless.net;
    };
    bool used = false;
    for (Order* order : Orders()) {
        if (std::ranges::none_of(*order, isHouseAd)) continue;
        // `count` is the position the endless entry gets when it is appended below. With providers
        // [AdMob, ZUBTarget], Banner {1, 0} becomes {1, 0, 2}, while Interstitial {0} has no house
        // ad and stays as it is.
        order->push_back(count);
        used = true;
    }
    if (used) providers.push_back(endless);
}

}  // namespace ZUB::ADS
