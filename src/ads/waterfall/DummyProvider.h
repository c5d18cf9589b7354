#pragma once

#include <memory>
#include <vector>

#include "ads/settings/AdsSettings.h"
#include "ads/waterfall/IAdProvider.h"
#include "engine/ui/Gui.h"

namespace ZUB::ADS {

/// A make-believe ad network, whose ads are plain buttons: the waterfall can be tried without a real one.
class DummyProvider final : public engine::Gui,
                            public IAdProvider,
                            public AdsSettings::IOptionsListener,
                            public AdsSettings::Content::IListener {
public:
    static std::vector<AdsProviderNetAttribute> Networks();
    /// A copy of the template "EditorAdsProvider", where a tester sets the two fields below.
    static IAdProvider* Create();

    void Describe(engine::Fields& fields) override;

    void PrepareSettings(IMediationInfo& /*info*/) override {}
    void InitMain(std::shared_ptr<IAdProviderListener> network) override;
    std::shared_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
    std::shared_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
    std::shared_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

    void OnConsentChanged(bool consent) override;
    void OnNativeDebugChanged(bool debug) override;
    void OnMuteAdSoundsChanged(bool muted) override;
    void OnTaggedForChildrenChanged(bool forChildren) override;
    void OnDesignedForFamiliesChanged(bool forFamilies) override;
    void OnRatingFilterChanged(ContentRating rating) override;

    /// The chance, from 0 to 1, that a request finds no ad.
    float fail_percent = 0;
    /// Real seconds until a request is answered.
    float request_delay = 0;

private:
    template <class Base>
    class Agent;
    class BannerAgent;
    class FullScreenAgent;

    void StartRequestDelay(AdAgent& agent) const;
    void OnGui() override;

    std::vector<std::shared_ptr<BannerAgent>> banners;
    std::vector<std::shared_ptr<FullScreenAgent>> interstitials;
    std::vector<std::shared_ptr<FullScreenAgent>> rewardeds;
    std::shared_ptr<IAdProviderListener> listener;
};

}  // namespace ZUB::ADS
