// Start-up, the banner and diagnostics. Interstitials and rewarded videos are in FullScreenAds.cpp.
#include "ads/AdsManager.h"

#include "ads/Timer.h"
#include "ads/android/AdsBridge.h"
#include "ads/banner/BannerLifecycle.h"
#include "ads/banner/EditorBannerUtils.h"
#include "ads/settings/AdsSettings.h"
#include "ads/waterfall/MediationManager.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/device/Device.h"
#include "framework/services/AwakeStatic.h"
#include "framework/utilities/Utils.h"

namespace ZUB::ADS {
namespace {

// In seconds. CallAfter counts them in real time, so a paused game does not hold the loading back.
constexpr float ProviderLoadDelay = 1;

struct Ads {
    std::unique_ptr<BaseBannerLifecycle> small_banner_lifecycle;
    engine::Event<const std::shared_ptr<IAdStatus>&> statusChanged;
};

Ads& State() { return engine::Service<Ads>(); }

// Null while no back-end is installed, and also when the installed one is not an
// IAdsInternalManager, so the diagnostics below answer with an empty value in both cases.
IAdsInternalManager* BackEnd() { return dynamic_cast<IAdsInternalManager*>(AdsInterop::manager().get()); }

// Matches the bridge's reporting to whether anybody listens. It has to run after each change of
// the handlers and once after the bridge is installed. With no bridge, or with another back-end,
// the cast gives null and nothing happens.
void UpdateStatusListener() {
    auto* bridge = dynamic_cast<Android::AdsBridge*>(AdsInterop::manager().get());
    if (!bridge) return;
    if (State().statusChanged.Empty()) {
        bridge->DisableStatusChangedListener();
    } else {
        bridge->EnableStatusChangedListener();
    }
}

// A scoped enum has no bit operators of its own, so the flag arithmetic below is done on unsigned
// numbers.
unsigned Bits(AdTypeFlags types) { return static_cast<unsigned>(types); }

}  // namespace

// Does nothing once a back-end exists, so a second call cannot replace it. While consent is
// awaited it installs nothing, and another call is needed afterwards.
void AdsManager::ForceInitialize() {
    AwakeStatic::Done("AdsManager");
    if (AdsInterop::manager() || AdsSettings::IsWaitConsentToInitialize()) return;

    if (engine::Device::GetPlatform() == engine::Platform::Android) {
        AdsInterop::manager() = std::make_shared<Android::AdsBridge>("", AdsInterop::GetEnabledAdTypes());
        // Handlers added before this point found no bridge to switch on, so their wish is carried
        // out now.
        UpdateStatusListener();
    } else {
        AdsInterop::manager() = std::make_shared<MediationManager>();
        CallAfter(ProviderLoadDelay, &MediationManager::LoadProvidersInfo);
    }
}

bool AdsManager::IsAdsEnabled() {
    // Masks rewarded videos out and looks for anything left: interstitials plus rewarded gives
    // true, rewarded alone gives false.
    return (Bits(AdsInterop::GetEnabledAdTypes()) & ~Bits(AdTypeFlags::Rewarded)) != 0;
}

bool AdsManager::IsAdsEnabled(AdTypeFlags types) {
    // Every requested flag must be enabled, not just one of them. A request with no bits set is
    // therefore true.
    return (Bits(AdsInterop::GetEnabledAdTypes()) & Bits(types)) == Bits(types);
}

void AdsManager::SetAdsEnabled(bool enabled) {
    // Switching off keeps rewarded videos. Switching on enables everything, which also undoes
    // earlier DisableAdTypes calls.
    AdsInterop::EnableAdTypes(enabled ? AdTypeFlags::Everything : AdTypeFlags::Rewarded);
}

void AdsManager::EnableAdTypes(AdTypeFlags types) {
    // The hub is handed the complete new set, so the current flags are read first and merged with
    // the added ones.
    AdsInterop::EnableAdTypes(static_cast<AdTypeFlags>(Bits(AdsInterop::GetEnabledAdTypes()) | Bits(types)));
}

void AdsManager::DisableAdTypes(AdTypeFlags types) {
    AdsInterop::EnableAdTypes(static_cast<AdTypeFlags>(Bits(AdsInterop::GetEnabledAdTypes()) & ~Bits(types)));
}

bool AdsManager::IsAdsProcessing(AdType type) {
    return AdsInterop::manager() && AdsInterop::manager()->IsEnabled(type);
}

bool AdsManager::IsAdReady(AdType type) {
    return AdsInterop::manager() && AdsInterop::manager()->IsAdLoaded(type);
}

BaseBannerLifecycle& AdsManager::smallBannerLifecycle() {
    // The default is made on first use, and goes through the setter so that it is linked like any
    // other.
    if (!State().small_banner_lifecycle) SetSmallBannerLifecycle(std::make_unique<SmallBannerAdLifecycle>());
    return *State().small_banner_lifecycle;
}

// Needs a non-null lifecycle, as it is linked at once. The previous one is destroyed here, so a
// reference obtained earlier from smallBannerLifecycle() must not be kept across this call.
void AdsManager::SetSmallBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
    auto& current = State().small_banner_lifecycle;
    // Unlinked while it still exists, and before its successor is linked, so the two are never
    // linked together.
    if (current) current->Unlink();
    current = std::move(lifecycle);
    current->Link();
}

void AdsManager::ShowSmallBanner(AdPosition ad_pos) {
    RefreshSmallBanner(ad_pos, {});
    smallBannerLifecycle().Show();
}

void AdsManager::HideSmallBanner() { smallBannerLifecycle().Hide(); }

void AdsManager::RefreshSmallBanner(AdPosition ad_pos, AdSize ad_size) {
    smallBannerLifecycle().Refresh(ad_pos, ad_size);
}

void AdsManager::RefreshSmallBannerForCurrentScene() { smallBannerLifecycle().RefreshForCurrentScene(); }

bool AdsManager::GetBannerVisible() { return smallBannerLifecycle().IsVisible(); }

AdSize AdsManager::GetAdSize() { return smallBannerLifecycle().GetSize(); }

AdPosition AdsManager::GetAdPos() { return smallBannerLifecycle().GetPosition(); }

engine::Vec2 AdsManager::GetBannerSizeInPX() {
    // A lifecycle may still call itself visible after the small type was disabled; the size is
    // zero then too.
    if (!GetBannerVisible() || !IsAdsEnabled(AdTypeFlags::Small)) return {0, 0};
    if (engine::Device::GetPlatform() == engine::Platform::Editor)
        return EditorBannerUtils::GetAdSizeForCurrentScreen(GetAdSize());
    return GetAdSize().ConvertToPixels();
}

void AdsManager::OnStatusChanged::Add(const StatusHandler& handler) {
    State().statusChanged.Add(handler);
    // Must follow the change, because the listener is switched by whether the event is empty now.
    // The first handler turns the reports on.
    UpdateStatusListener();
}

void AdsManager::OnStatusChanged::Remove(const StatusHandler& handler) {
    State().statusChanged.Remove(handler);
    // Removing the last handler leaves the event empty, which turns the SDK's reports off.
    UpdateStatusListener();
}

void AdsManager::ChangeAdStatus(const std::shared_ptr<IAdStatus>& status) {
    // A handler that throws must not keep an agent from reporting its close.
    engine::Guarded([&] { State().statusChanged.Invoke(status); });
}

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
    return BackEnd() ? BackEnd()->GetInfoLastActiveAd(type) : "";
}

AdStatusList AdsManager::GetAdStatus(AdType type) {
    return BackEnd() ? BackEnd()->GetAdMediationStatus(type) : AdStatusList();
}

AdOrder AdsManager::GetAdOrder(AdType type) {
    return BackEnd() ? BackEnd()->GetAdMediationOrder(type) : AdOrder();
}

void AdsManager::Log(const std::string& message) {
    // Only this level depends on the debug setting; warnings, errors and exceptions are passed on
    // regardless.
    if (AdsSettings::IsNativeDebugEnabled()) engine::Log::Info(AdsSettings::log_tag + message);
}

void AdsManager::LogWarning(const std::string& message) {
    engine::Log::Warning(AdsSettings::log_tag + message);
}

void AdsManager::LogError(const std::string& message) { engine::Log::Error(AdsSettings::log_tag + message); }

void AdsManager::LogException(const std::exception& failure, const std::string& context) {
    Utils::LogException(failure, AdsSettings::log_tag + context);
}

}  // namespace ZUB::ADS
