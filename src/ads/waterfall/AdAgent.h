#pragma once

#include <memory>
#include <string>

#include "ads/AdStatus.h"
#include "ads/settings/MediationInfo.h"
#include "engine/core/Ref.h"

namespace ZUB::ADS {

class AdBaseManager;

/// The waterfall's handle on one ad unit: its status, its time-outs, and its provider's reports.
class AdAgent : public engine::Tracked, public IAdStatus, public std::enable_shared_from_this<AdAgent> {
public:
    /// As the delay of a failure: back off for one request interval.
    static constexpr float UsualBackOff = -1;

    // A provider's reports. They may come from any thread, and take effect on the next frame.
    virtual void OnAdLoaded();
    void OnAdFailedToLoad(const std::string& error, float delay);
    void OnAdReadyChanged(bool ready, const std::string& error, float delay);
    void OnAdShown();
    void OnAdClicked();
    void OnAdCompleted();
    void OnAdClosed();

    // For a provider to override.
    virtual bool IsAdReady() const { return IsAdCached(); }
    virtual bool IsAdCached() const { return ad_ready; }
    virtual void SetCached() { ad_ready = true; }
    /// Drops the loaded ad. The agent may be asked to load again.
    virtual void Dispose() { ad_ready = false; }

    // For the waterfall.
    void SetManager(AdBaseManager& owner, int position);
    bool TryRequestAd();
    /// Acts on a time stamp that has passed. True when the status has changed.
    bool CheckState(double curr_time);
    void SetErrorState(float delay);
    /// An ad that has gone stale counts as a failed load.
    bool CheckValidCache();
    void TryShowAd();
    bool IsWaitingOperation() const;

    AdType GetAdType() const override;
    AdStatus status() const override { return currStatus; }
    std::string GetIdentifier() const override { return Entry().identifier(); }
    std::string GetError() const override { return message; }
    bool IsReady() const override;
    void ToggleIgnoreMode() override;
    std::string GetLoadingMode() const override;
    bool IsVisible() const;
    /// How many whole seconds the last load took.
    int GetLastResponseTime() const { return static_cast<int>(-last_request_time_stamp); }
    bool IsLoading() const { return currStatus == AdStatus::Loading || currStatus == AdStatus::Timeout; }
    std::string GetStatusName() const;

    AdStatus currStatus = AdStatus::Pending;
    std::string message;
    /// Of its entry in the manager.
    int index = 0;

protected:
    /// Starts a load. Returns why it cannot, or nothing.
    virtual std::string RequestAd() = 0;
    virtual void ShowAd() = 0;

    const MediationInfo& Entry() const;
    void Log(const std::string& text) const;
    void Warning(const std::string& text) const;

    bool ad_ready = false;
    engine::Ref<AdBaseManager> manager;

private:
    static constexpr double NothingDue = -1;

    void TakeLoad();
    void TakeFailure(const std::string& error, float delay);
    void TakeClose();
    void SetStatus(AdStatus status, double due = NothingDue);
    void Notify();
    bool SharesNetwork() const { return Entry().load_mode > LoadingNetMode::Default; }
    void CancelManagerRequestMode();
    void CancelManagerRequestModeIfThis();

    /// Game time at which the status is looked at again.
    double status_time_stamp = NothingDue;
    /// Seconds: the manager's, raised to the longest load seen.
    float request_interval = 0;
    /// Game time of the running request; after the load, its duration negated.
    double last_request_time_stamp = 0;
};

/// Fills the slot of an entry that has no usable agent, and says why.
class AdAgentInvalid final : public AdAgent {
public:
    AdAgentInvalid(AdStatus status, std::string reason);

    std::string GetMediationInfo() const override { return "Invalid agent"; }
    std::string GetNetwork() const override { return Entry().net; }

private:
    std::string RequestAd() override;
    void ShowAd() override;
};

}  // namespace ZUB::ADS
