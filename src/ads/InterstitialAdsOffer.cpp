#include "ads/InterstitialAdsOffer.h"

#include "ads/AdsManager.h"

namespace ZUB::ADS {

using SceneManagement::OfferReply;

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene,
                                             const std::string& /*target_scene*/) {
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    if (AdsManager::ShowInterstitial(IsForceShow(current_scene))) OnShow(current_scene);
    return OfferReply::ShowWithAds;  // a refused show closes on the next frame
}

}  // namespace ZUB::ADS
