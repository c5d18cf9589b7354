#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/AdStatus.h"
#include "devtools/HiddenInformation.h"
#include "devtools/window/DeveloperCanvas.h"
#include "framework/hubs/AdTypes.h"

namespace devtools {

/// The developer window: what the build is, switches for the live services, and the state of the ads.
class HiddenInformation::HiddenWindow final : public DeveloperCanvas {
public:
    class MediationView;

    explicit HiddenWindow(std::string backToSceneName);
    ~HiddenWindow() override;

    /// Returns to the scene that was left. Safe at any moment, also before the window is complete.
    void CloseWindow();

    /// One row of the waterfall, in rich text. `status` is null for an entry that has not been reached.
    static std::string GetStatusInfo(const ZUB::ADS::IAdStatus* status, std::size_t index,
                                     const std::string& identifier);

private:
    /// Kept free for the scroll bar.
    static constexpr float rightScrollOffset = 25;
    /// The share of the screen's height that is kept free for the banner.
    static constexpr float BannerRoom = 0.17F;

    // Building: HiddenWindowLayout.cpp
    static engine::Routine CreateGUI(engine::Ref<HiddenWindow> window);
    void CreateScrollView();
    void CreateControls();
    void CreateAdRows();
    void CreateAdsHeader();
    engine::UiRect& AddRow(std::string name, float height);
    void SetContentHeight(float height);

    // The controls: HiddenWindow.cpp
    static void ToggleTestHelper(ChangeToggle& toggle, bool on);
    void OnShowInterstitial();
    void OnShowRewarded();
    void OnRewardedSuccses() { OnRewardedrResult("Success"); }
    void OnRewardedFail() { OnRewardedrResult("Fail"); }
    void OnRewardedrResult(const std::string& valid);
    void OnFullScreenAdClosed();
    void StopWaitingForAd();
    void UpdateLastInterInfo();
    void SetEnableADSIndicator(ZUB::AdType ignored, bool ignored2);
    void OnToggledBanner(ChangeToggle& toggle, bool on);
    void AdsInterop_OnShowBannerAd(bool /*shown*/) { RefreshBannerPlace(); }
    void RefreshBannerPlace();
    void MoveBannerTopBot(ChangeToggle& toggle, bool isBot);
    void MoveBannerLeft() { MoveBanner(ZUB::AdPosition::Bottom_Left); }
    void MoveBannerCenter() { MoveBanner(ZUB::AdPosition::Bottom_Centered); }
    void MoveBannerRight() { MoveBanner(ZUB::AdPosition::Bottom_Right); }
    void MoveBanner(ZUB::AdPosition bottomPlace);

    // The waterfall: HiddenWindowWaterfall.cpp
    void ToogleWaterfall(ChangeToggle& toggle, bool on);
    void CreateMediationView(ZUB::AdType type);
    void BuildRows();
    void StopFollowingStatus();
    void UpdateAdsHeaderLabel();
    void OnEnableTypeChanged(ChangeToggle& toggle, bool on);
    void OnAdStatusChanged(const std::shared_ptr<ZUB::ADS::IAdStatus>& status);
    void UpdateAdStatus();

    std::string backToSceneName;
    engine::RoutineHandle building;
    /// How much of the scrolling content has been filled, from its top.
    float contentHeight = 5;
    engine::Ref<engine::UiRect> mainContentTran;
    engine::Ref<engine::ScrollView> mainScrollRect;
    engine::Ref<engine::Toggle> bannerDownToggle;
    engine::Ref<engine::Toggle> enabledTypeToggle;
    engine::Ref<engine::Text> adsEnabledInfo;
    engine::Ref<engine::Text> lastInterstitialInfo;
    engine::Ref<engine::Text> lastRewardedInfo;
    engine::Ref<engine::Text> adsHeaderType;
    /// Marks where the banner would be, while it is hidden.
    engine::Ref<engine::Image> bannerPlace;

    /// Where the waterfall's rows begin.
    float mediationPosition = 0;
    ZUB::AdType currentAdsType = ZUB::AdType::None;
    std::unique_ptr<MediationView> targetMediation;
    /// By `AdType`.
    std::array<engine::Ref<engine::Toggle>, 4> mediationToggles;
    engine::RoutineHandle updateAdStatusInvoke;
};

}  // namespace devtools
