#pragma once

#include "ads/android/SdkRecords.h"
#include "ads/settings/AdsSettings.h"

namespace ZUB::ADS::Android {

/// Keeps the mediation SDK's settings in step with the ads settings.
class AdsBridgeSettings final : public AdsSettings::IOptionsListener, public AdsSettings::Content::IListener {
public:
    AdsBridgeSettings();
    /// The launch's one instance. The first call hands the SDK its start-up record.
    static AdsBridgeSettings& Start();

    static void RefreshConsent() { Set("setConsent", AdsSettings::GetConsent()); }
    static void OnDoNotSellChanged(bool doNotSell) { Set("setDoNotSell", doNotSell); }
    static void SetRefreshBannerDelay(int delay) { Set("setBannerRefreshDelay", delay); }
    static void SetLoadingMode(LoadingManagerMode mode) { Set("setLoadingMode", static_cast<int>(mode)); }

    void OnConsentChanged(bool consent) override { Set("setConsent", consent); }
    void OnNativeDebugChanged(bool debug) override { Set("setNativeDebug", debug); }
    void OnMuteAdSoundsChanged(bool muted) override { Set("setMutedAdSounds", muted); }
    void OnTaggedForChildrenChanged(bool forChildren) override { Set("setTaggedForChildren", forChildren); }
    void OnDesignedForFamiliesChanged(bool /*forFamilies*/) override {}
    void OnRatingFilterChanged(ContentRating /*rating*/) override {}

private:
    static void Set(std::string_view setter, const engine::AndroidValue& value) {
        Start().obj->Call(setter, {value});
    }

    SdkObject obj;
};

}  // namespace ZUB::ADS::Android
