/*
 * Funnels four hub events, for enabling, hiding, showing and refreshing, into one update that
 * reads the banner's current size and place from the manager. Subclasses override `BannerUpdated`
 * and need not know which event came.
 */
#include "ads/banner/BannerListener.h"

#include "ads/AdsManager.h"

namespace ZUB::ADS {

engine::Vec2 BannerListener::GetAnchor(AdPosition ad_position) {
    switch (ad_position) {
        case AdPosition::Top_Centered: return {0.5F, 1};
        case AdPosition::Top_Left: return {0, 1};
        case AdPosition::Top_Right: return {1, 1};
        case AdPosition::Bottom_Centered: return {0.5F, 0};
        case AdPosition::Bottom_Right: return {1, 0};
        // Undefined, like any position not named above, gives the bottom left.
        default: return {0, 0};
    }
}

void BannerListener::OnEnable() {
    // The events report only later changes, so the present state is applied at once.
    UpdateBannerPanel();
    AdsInterop::OnAdsEnabled().Add({this, &BannerListener::OnAdsEnabled});
    AdsInterop::OnHideBannerAd().Add({this, &BannerListener::UpdateBannerPanel});
    AdsInterop::OnShowBannerAd().Add({this, &BannerListener::OnShown});
    AdsInterop::OnRefreshBannerAd().Add({this, &BannerListener::OnRefreshed});
}

// Mirrors `OnEnable`: a subscription added there needs its removal here, or a disabled component
// would go on being updated.
void BannerListener::OnDisable() {
    AdsInterop::OnAdsEnabled().Remove({this, &BannerListener::OnAdsEnabled});
    AdsInterop::OnHideBannerAd().Remove({this, &BannerListener::UpdateBannerPanel});
    AdsInterop::OnShowBannerAd().Remove({this, &BannerListener::OnShown});
    AdsInterop::OnRefreshBannerAd().Remove({this, &BannerListener::OnRefreshed});
}

void BannerListener::UpdateBannerPanel() {
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerListener::OnAdsEnabled(AdType type, bool /*enabled*/) {
    if (type == AdType::Small) UpdateBannerPanel();
}

}  // namespace ZUB::ADS
