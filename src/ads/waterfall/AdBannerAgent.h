#pragma once

#include <optional>

#include "ads/waterfall/AdAgent.h"

namespace ZUB::ADS {

/// An agent whose ad is loaded for one place and size.
class AdBannerAgent : public AdAgent {
public:
    /// Seconds, for providers that refresh their own banners.
    static constexpr float refreshInterval = 30;

    virtual void HideAd() = 0;
    void Dispose() override;

    /// What to request. A provider records them in `loadedPosition` and `loadedSize` as it does.
    AdPosition GetPosition() const;
    AdSize GetSize() const;

    std::optional<AdPosition> loadedPosition;
    AdSize loadedSize;
};

/// A banner agent whose ad fits only the orientation that it was loaded in.
class AdBannerOrientationAgent : public AdBannerAgent {
public:
    AdBannerOrientationAgent();

    bool IsAdCached() const override;
    void OnAdLoaded() override;

protected:
    /// Hides the banner and has it loaded again shortly.
    void OnAdShouldReload();
    virtual void OnOrientationChanged();
    virtual void OnOrientationAfterChanged();

private:
    void SetOrientationReady();

    bool loadedLandscape;
};

}  // namespace ZUB::ADS
