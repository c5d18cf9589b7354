/*
 * Carries the hub's ad requests to a Java object that lives as long as this one, passing enum
 * values as plain ints and reading the answers back as text, flags or lists. Settings go to the
 * SDK first, then the Java object is built, then banner refreshes are followed. Show results come
 * back through callback objects, not through return values.
 */
#include "ads/android/AdsBridge.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/android/AdsBridgeSettings.h"
#include "ads/android/AndroidClasses.h"
#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"

namespace ZUB::ADS::Android {
namespace {

using engine::AndroidBridge;

std::string InitInfo(const std::string& appID, AdTypeFlags adTypes) {
    const AdSize size = AdsManager::GetAdSize();
    return engine::Json{
        {"appID", appID},
        {"adTypes", adTypes},
        {"pluginName", "BumpyEngine"},
        {"pluginVersion", engine::Application::Current().Game().version},
        {"demoMode", AdsSettings::settings().providers.size()},
        {"bPosition", AdsManager::GetAdPos()},
        {"bSizeW", size.w},
        {"bSizeH", size.h},
    }
        .dump();
}

}  // namespace

// The order matters: the SDK gets its settings before the Java bridge exists, and the status
// listener is made from `obj`, so it must come after it. `std::get` throws if the constructor call
// yields no object.
AdsBridge::AdsBridge(const std::string& appID, AdTypeFlags adTypes) {
    AdsBridgeSettings::Start();
    const engine::AndroidValue activity =
        AndroidBridge::FindClass(AndroidClasses::Player)->Field("currentActivity");
    obj = std::get<SdkObject>(AndroidBridge::FindClass(AndroidClasses::Bridge)
                                  ->Call("<init>", {activity, InitInfo(appID, adTypes)}));
    AdsInterop::OnRefreshBannerAd().Add({this, &AdsBridge::onRefreshPosition});
    statusListener = MakeAdStatusListener(obj);
}

std::string AdsBridge::GetInfoLastActiveAd(AdType type) {
    return Ask<std::string>("getLastActiveMediation", type);
}

// The list's entries share `obj`, through which they later toggle their ignore mode. For `None`,
// `Ask` returns an empty text without a call, which reads as an empty list.
AdStatusList AdsBridge::GetAdMediationStatus(AdType type) {
    return ReadAdStatusArray(Ask<std::string>("getMediationStatus", type), obj);
}

AdOrder AdsBridge::GetAdMediationOrder(AdType type) {
    return ReadMediationInfoArray(Ask<std::string>("getMediationOrder", type));
}

// True means only that the request was handed over. Full-screen types take a fresh callback for
// each show, while the banner passes an empty value. Other types return false before any call.
bool AdsBridge::ShowAd(AdType type, std::string_view /*network*/) {
    engine::AndroidValue callback;
    switch (type) {
        case AdType::Small: break;
        case AdType::Interstitial: callback = interstitialCallback.NewShow(); break;
        case AdType::Rewarded: callback = rewardedCallback.NewShow(); break;
        default: return false;
    }
    obj->Call("show", {static_cast<int>(type), callback});
    return true;
}

bool AdsBridge::HideAd(AdType type) {
    if (type == AdType::Small) obj->Call("hideBanner");
    return type == AdType::Small;
}

void AdsBridge::SetEnabled(AdType type, bool enabled) {
    obj->Call("setEnabled", {static_cast<int>(type), enabled});
}

// Makes no call on `obj`: the settings tell their listeners, and `AdsBridgeSettings` among them
// passes the change to the SDK.
void AdsBridge::SetMutedAdSounds(bool muted) { AdsSettings::OnMuteAdSoundsChanged(muted); }

void AdsBridge::EnableStatusChangedListener() {
    // The exchange makes repeated calls harmless: the listener is added only on the step from off
    // to on.
    if (!std::exchange(statusListenerEnabled, true)) obj->Call("addStatusListener", {statusListener});
}

void AdsBridge::DisableStatusChangedListener() {
    if (std::exchange(statusListenerEnabled, false)) obj->Call("removeStatusListener", {statusListener});
}

AdTypeFlags AdsBridge::GetActiveAdFlags() const {
    return static_cast<AdTypeFlags>(std::get<int>(obj->Call("getEnabledTypes")));
}

void AdsBridge::SetBannerSize(AdSize size) const { obj->Call("setBannerSize", {size.w, size.h}); }

void AdsBridge::SetBannerPosition(AdPosition position) const {
    obj->Call("setBannerPosition", {static_cast<int>(position)});
}

void AdsBridge::onRefreshPosition(AdPosition position, AdSize size) const {
    // A zero size means that only the place changes, so the banner keeps the size it has.
    if (size == AdSize{}) return SetBannerPosition(position);
    obj->Call("refreshBannerView", {static_cast<int>(position), size.w, size.h});
}

}  // namespace ZUB::ADS::Android
