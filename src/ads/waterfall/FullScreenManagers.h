#pragma once

#include "ads/waterfall/AdBaseManager.h"

namespace ZUB::ADS {

/// A waterfall whose every show ends in one close, also when it fails. Reports that come later are dropped.
class FullScreenManager : public AdBaseManager {
public:
    void OnFailedToLoad(AdAgent& handler) override;
    void OnClosed(AdAgent& handler) override;

protected:
    using AdBaseManager::AdBaseManager;
    virtual void EndShow(bool wasSeen) = 0;
};

class InterstitialManager final : public FullScreenManager {
public:
    InterstitialManager() : FullScreenManager(AdType::Interstitial) {}

private:
    void EndShow(bool wasSeen) override;
};

class RewardedManager final : public FullScreenManager {
public:
    RewardedManager() : FullScreenManager(AdType::Rewarded) {}

    float GetRequestInterval() const override;
    void OnCompleted(AdAgent& handler) override;

private:
    void EndShow(bool wasSeen) override;

    bool rewardGiven = false;
};

}  // namespace ZUB::ADS
