#pragma once

#include <string>

#include "ads/android/SdkRecords.h"
#include "engine/core/Ref.h"

namespace ZUB::ADS::Android {

/// Hears how the SDK's shows of one kind end. Its proxies are called on the SDK's threads, and hand each
/// report to the main thread; there, whatever comes after a show's first close is dropped.
class AdCallback : public engine::Tracked {
public:
    /// The proxy to pass along with one show.
    SdkObject NewShow();

private:
    virtual void onClosed() = 0;
    virtual void onShowFailed(const std::string& message) = 0;
    virtual void onComplete() {}
};

class InterstitialAdCallback final : public AdCallback {
    void onClosed() override;
    void onShowFailed(const std::string& message) override;
};

class RewardedAdCallback final : public AdCallback {
    void onClosed() override;
    void onShowFailed(const std::string& message) override;
    void onComplete() override;
};

/// The proxy that turns the SDK's status reports into `AdsManager`'s status event.
SdkObject MakeAdStatusListener(const SdkObject& bridge);

}  // namespace ZUB::ADS::Android
