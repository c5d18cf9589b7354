#pragma once

#include "ads/IAdsInternalManager.h"
#include "ads/android/AdCallback.h"

namespace ZUB::ADS::Android {

/// The ad back-end on Android, where the mediation SDK does the work. Failures of its calls reach the caller.
class AdsBridge final : public engine::Tracked, public IAdsInternalManager {
public:
    AdsBridge(const std::string& appID, AdTypeFlags adTypes);

    std::string GetInfoLastActiveAd(AdType type) override;
    AdStatusList GetAdMediationStatus(AdType type) override;
    AdOrder GetAdMediationOrder(AdType type) override;
    /// The SDK chooses the network, and reports a lack of ads as a failed show.
    bool ShowAd(AdType type, std::string_view network) override;
    bool HideAd(AdType type) override;
    bool IsAdLoaded(AdType type) override { return Ask<bool>("isAdReady", type); }
    bool IsEnabled(AdType type) override { return Ask<bool>("isEnabled", type); }
    void SetEnabled(AdType type, bool enabled) override;
    void SetMutedAdSounds(bool muted) override;

    void EnableStatusChangedListener();
    void DisableStatusChangedListener();
    AdTypeFlags GetActiveAdFlags() const;
    void SetBannerSize(AdSize size) const;
    void SetBannerPosition(AdPosition position) const;

private:
    template <class Answer>
    Answer Ask(std::string_view method, AdType type) const {
        if (type == AdType::None) return {};
        const engine::AndroidValue answer = obj->Call(method, {static_cast<int>(type)});
        return std::holds_alternative<Answer>(answer) ? std::get<Answer>(answer) : Answer{};
    }
    void onRefreshPosition(AdPosition position, AdSize size) const;

    SdkObject obj;
    SdkObject statusListener;
    bool statusListenerEnabled = false;
    InterstitialAdCallback interstitialCallback;
    RewardedAdCallback rewardedCallback;
};

}  // namespace ZUB::ADS::Android
