#include "devtools/window/HiddenWindow.h"

#include "ads/AdsManager.h"
#include "ads/banner/BannerLifecycle.h"
#include "devtools/TestHelper.h"
#include "devtools/window/MediationView.h"
#include "engine/scene/Scene.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/ServiceContainer.h"

namespace devtools {

using namespace engine;
using namespace ZUB;
using ADS::AdsManager;
using HiddenWindow = HiddenInformation::HiddenWindow;

namespace {

bool IsAtBottom(AdPosition place) {
    using enum AdPosition;
    return place == Bottom_Centered || place == Bottom_Left || place == Bottom_Right;
}

/// The same place at the opposite edge.
AdPosition Mirrored(AdPosition place) {
    using enum AdPosition;
    switch (place) {
        case Top_Left: return Bottom_Left;
        case Top_Right: return Bottom_Right;
        case Bottom_Left: return Top_Left;
        case Bottom_Right: return Top_Right;
        case Bottom_Centered: return Top_Centered;
        default: return Bottom_Centered;
    }
}

float HorizontalAnchor(AdPosition place) {
    using enum AdPosition;
    if (place == Top_Left || place == Bottom_Left) return 0;
    return place == Top_Right || place == Bottom_Right ? 1 : 0.5F;
}

}  // namespace

HiddenWindow::HiddenWindow(std::string backToSceneName)
    : DeveloperCanvas("HiddenInfo"), backToSceneName(std::move(backToSceneName)) {
    building = CoroutineHandler::Start(CreateGUI(this));
}

HiddenWindow::~HiddenWindow() = default;

void HiddenWindow::CloseWindow() {
    building.Stop();
    StopFollowingStatus();
    StopWaitingForAd();
    AdsInterop::OnAdsEnabled().Remove({this, &HiddenWindow::SetEnableADSIndicator});
    AdsInterop::OnShowBannerAd().Remove({this, &HiddenWindow::AdsInterop_OnShowBannerAd});
    AdsInterop::OnHideBannerAd().Remove({this, &HiddenWindow::RefreshBannerPlace});
    ReturnToScene(backToSceneName);
}

void HiddenWindow::ToggleTestHelper(ChangeToggle& /*toggle*/, bool on) {
    TestHelper* overlay = TestHelper::Find();
    if (on && !overlay) ServiceContainer::AddComponent<TestHelper>();
    if (!on && overlay) overlay->DestroyNow();
}

void HiddenWindow::OnShowInterstitial() {
    if (!AdsInterop::manager() || !AdsManager::ShowInterstitial(/*ignore_delay=*/true)) return;
    baseObject->SetActive(false);
    AdsManager::OnInterstitialClosed().Add({this, &HiddenWindow::OnFullScreenAdClosed});
}

void HiddenWindow::OnShowRewarded() {
    if (!AdsInterop::manager() ||
        !AdsManager::TryShowRewardedVideoAd({this, &HiddenWindow::OnRewardedSuccses},
                                            {this, &HiddenWindow::OnRewardedFail})) {
        return;
    }
    baseObject->SetActive(false);
    AdsManager::OnRewardedClosed().Add({this, &HiddenWindow::OnFullScreenAdClosed});
}

void HiddenWindow::OnFullScreenAdClosed() {
    baseObject->SetActive(true);
    StopWaitingForAd();
    UpdateLastInterInfo();
}

void HiddenWindow::StopWaitingForAd() {
    AdsManager::OnInterstitialClosed().Remove({this, &HiddenWindow::OnFullScreenAdClosed});
    AdsManager::OnRewardedClosed().Remove({this, &HiddenWindow::OnFullScreenAdClosed});
}

void HiddenWindow::OnRewardedrResult(const std::string& valid) {
    const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Rewarded);
    lastRewardedInfo->text = "Last Rewarded: " + valid + (info.empty() ? "" : " " + info);
}

void HiddenWindow::UpdateLastInterInfo() {
    const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Interstitial);
    lastInterstitialInfo->text =
        "Last Interstitial" + (info.empty() ? " information not found" : ": " + info);
}

void HiddenWindow::SetEnableADSIndicator(AdType /*ignored*/, bool /*ignored2*/) {
    adsEnabledInfo->text = "ADS: " + ToString(AdsInterop::GetEnabledAdTypes());
}

void HiddenWindow::OnToggledBanner(ChangeToggle& /*toggle*/, bool on) {
    if (!AdsInterop::manager()) return;
    if (on) {
        AdsManager::ShowSmallBanner();
    } else {
        AdsManager::HideSmallBanner();
    }
    RefreshBannerPlace();
}

void HiddenWindow::RefreshBannerPlace() {
    constexpr float Width = 350;
    constexpr float HeightShare = 0.15F;
    if (!bannerPlace) return;
    bannerPlace->Owner().SetActive(!AdsManager::smallBannerLifecycle().IsVisible());
    const float x = HorizontalAnchor(AdsManager::GetAdPos());
    const float edge = bannerDownToggle->IsOn() ? 0 : 1;
    const float bottom = edge * (1 - HeightShare);
    Place(bannerPlace->Owner().Require<UiRect>(), {{x, bottom}, {x, bottom + HeightShare}}, {0, 0, Width, 0},
          {x, edge});
}

void HiddenWindow::MoveBannerTopBot(ChangeToggle& /*toggle*/, bool isBot) {
    const AdPosition place = AdsManager::GetAdPos();
    if (!AdsInterop::manager() || IsAtBottom(place) == isBot) return;
    AdsManager::RefreshSmallBanner(Mirrored(place), {});
    const float bottom = isBot ? BannerRoom : 0;
    mainScrollRect->Owner().Require<UiRect>().SetAnchors({0, bottom}, {1, bottom + 1 - BannerRoom});
    RefreshBannerPlace();
}

void HiddenWindow::MoveBanner(AdPosition bottomPlace) {
    if (!AdsInterop::manager()) return;
    AdsManager::RefreshSmallBanner(bannerDownToggle->IsOn() ? bottomPlace : Mirrored(bottomPlace), {});
    RefreshBannerPlace();
}

}  // namespace devtools
