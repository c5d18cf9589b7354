/*
 * Hands the SDK one record of start-up settings, then forwards later changes as single setter
 * calls. The one instance is built by the first `Start()`, and its static setters go through
 * `Start()` too.
 */
#include "ads/android/AdsBridgeSettings.h"

#include <nlohmann/json.hpp>

#include "ads/Timer.h"
#include "ads/android/AndroidClasses.h"
#include "engine/core/Service.h"

namespace ZUB::ADS::Android {
namespace {

constexpr float ConsentDelay = 2;

std::string InitInfo() {
    const AdsSettingsData& record = AdsSettings::settings();
    return engine::Json{
        {"analytics", record.analyticsCollection},
        {"debugMode", record.debugMode},
        {"loadingMode", record.loadingMode},
        {"childrenTagged", record.children_tagged},
        {"ccpa", record.ccpa_state},
        {"muted", AdsSettings::IsMutedAdSounds()},
        {"bannerRefresh", record.banner_refresh},
    }
        .dump();
}

}  // namespace

AdsBridgeSettings::AdsBridgeSettings() : obj(engine::AndroidBridge::FindClass(AndroidClasses::Settings)) {
    // Calls `obj` directly, since the static setters would enter `Start()` while this instance is
    // still being built.
    obj->Call("applySettings", {InitInfo()});
    // The start-up record holds no consent, so a known one follows after the delay. While consent
    // is awaited nothing is sent; the answer arrives through `OnConsentChanged`.
    if (!AdsSettings::IsWaitConsentToInitialize()) CallAfter(ConsentDelay, &RefreshConsent);
    AdsSettings::AddOptionsListener(*this);
    AdsSettings::Content::AddFiltersListener(*this);
}

AdsBridgeSettings& AdsBridgeSettings::Start() { return engine::Service<AdsBridgeSettings>(); }

}  // namespace ZUB::ADS::Android
