#pragma once

#include "ads/AdStatus.h"
#include "engine/scene/Component.h"

namespace ZUB::ADS {

/// A component that follows the banner's area, to keep clear of it or to cover it.
class BannerListener : public engine::Component {
public:
    /// Fractions of the screen, from its bottom left.
    static engine::Vec2 GetAnchor(AdPosition ad_position);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// `sz` is in pixels, and zero while there is no banner.
    virtual void BannerUpdated(engine::Vec2 /*sz*/, engine::Vec2 /*anchor*/) {}
    void UpdateBannerPanel();

private:
    void OnAdsEnabled(AdType type, bool enabled);
    void OnShown(bool /*unused*/) { UpdateBannerPanel(); }
    void OnRefreshed(AdPosition /*position*/, AdSize /*size*/) { UpdateBannerPanel(); }
};

}  // namespace ZUB::ADS
