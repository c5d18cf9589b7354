/*
 * Moves one ad unit through its states of loading, waiting and failing. Provider reports are
 * queued for the next frame, where the Take methods change the status, notify AdsManager and tell
 * the manager. TryRequestAd starts a load, and CheckState acts when the time set for a status has
 * passed. Agents whose load mode shares a network take turns through the manager's requesting map,
 * so a path that ends a request must also free its entry. SetManager has to come first, because
 * Entry reads through the manager.
 */
#include "ads/waterfall/AdAgent.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/waterfall/AdBaseManager.h"
#include "ads/waterfall/MediationManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::ADS {
namespace {

using engine::Time;

// A due time that no clock passes, so CheckState leaves a Skiped or Ignored agent alone until it
// is toggled.
constexpr double Never = std::numeric_limits<double>::max();
/// Of the request interval.
constexpr float LoadTimeoutShare = 0.25F;
// In seconds.
constexpr float StaleAdBackOff = 10;

}  // namespace

void AdAgent::OnAdLoaded() { NextFrameCall::Add({this, &AdAgent::TakeLoad}); }

void AdAgent::OnAdFailedToLoad(const std::string& error, float delay) {
    NextFrameCall::Add({this, [this, error, delay] { TakeFailure(error, delay); }});
}

void AdAgent::OnAdReadyChanged(bool ready, const std::string& error, float delay) {
    if (ready) {
        OnAdLoaded();
    } else {
        OnAdFailedToLoad(error, delay);
    }
}

void AdAgent::OnAdShown() {
    NextFrameCall::Add({this, [this] { manager->OnShown(*this); }});
}

void AdAgent::OnAdClicked() {
    NextFrameCall::Add({this, [this] { manager->OnClick(*this); }});
}

void AdAgent::OnAdCompleted() {
    NextFrameCall::Add({this, [this] { manager->OnCompleted(*this); }});
}

void AdAgent::OnAdClosed() {
    NextFrameCall::Add({this, [this] {
                            // Queued first, so that the close arrives even if the provider throws below.
                            NextFrameCall::Add({this, &AdAgent::TakeClose});
                            // The default IsAdReady just returns ad_ready, so clearing it first
                            // makes the answer false unless a provider's override knows of another
                            // ad.
                            ad_ready = false;
                            ad_ready = IsAdReady();  // the network may hold another ad
                        }});
}

void AdAgent::TakeLoad() {
    SetCached();
    SetStatus(AdStatus::Idle);
    message.clear();
    // A request at 100 that loads at 103.5 leaves -3.5, which GetLastResponseTime reports as 3,
    // and raises a shorter request_interval to 3.5. A load without a running request finds zero or
    // a negative value here and keeps the last duration.
    if (last_request_time_stamp > 0) {
        last_request_time_stamp -= Time::Now();
        request_interval = std::max(request_interval, static_cast<float>(-last_request_time_stamp));
    }
    // Other sharing modes keep the entry after a load, so the network's other agents stay blocked
    // until it is freed, for example when the ad closes.
    if (Entry().load_mode == LoadingNetMode::SingleRequest) CancelManagerRequestModeIfThis();
    manager->OnLoaded(*this);
    Notify();
}

void AdAgent::TakeFailure(const std::string& error, float delay) {
    message = error;
    ad_ready = false;
    last_request_time_stamp = 0;
    // With an interval of 30 at time 100, a delay of 0 gives Idle at once, -1 gives Error until
    // 130, and 10 gives Error until 110.
    if (delay == 0) {
        SetStatus(AdStatus::Idle);
    } else {
        SetStatus(AdStatus::Error, Time::Now() + (delay < 0 ? request_interval : delay));
    }
    Notify();
    // Freed before the manager hears of the failure, so that it finds the network open if it turns
    // to another agent.
    CancelManagerRequestMode();
    manager->OnFailedToLoad(*this);
}

void AdAgent::TakeClose() {
    CancelManagerRequestMode();
    manager->OnClosed(*this);
    Notify();
}

void AdAgent::SetManager(AdBaseManager& owner, int position) {
    manager = owner;
    index = position;
    // Starts again from the manager's interval, dropping any increase from slow loads.
    request_interval = owner.GetRequestInterval();
}

bool AdAgent::TryRequestAd() {
    if (!manager) return false;
    const auto busy = manager->requesting.find(Entry().net);
    // Only another agent's entry blocks the request; the agent that holds the network may ask
    // again.
    if (SharesNetwork() && busy != manager->requesting.end() && busy->second != this) {
        message = "Another is already processed";
        return false;
    }

    manager->BeforeRequest(index);
    ad_ready = false;
    // A provider may report from inside RequestAd. Because reports wait for the next frame, they
    // cannot be overwritten by the Loading status set below.
    message = RequestAd();
    const bool started = message.empty();
    if (started) {
        last_request_time_stamp = Time::Now();
        // With an interval of 40, Loading turns into Timeout after 10 seconds, and CheckState then
        // allows another 40 before Idle.
        SetStatus(AdStatus::Loading, Time::Now() + request_interval * LoadTimeoutShare);
        if (SharesNetwork()) manager->requesting[Entry().net] = this;
    } else {
        Log("Load canceled with error: " + message);
        SetStatus(AdStatus::Idle);
        CancelManagerRequestMode();
    }
    Notify();
    return started;
}

bool AdAgent::CheckState(double curr_time) {
    if (currStatus == AdStatus::Pending || currStatus == AdStatus::InitFailed) return false;
    if (status_time_stamp == NothingDue || curr_time <= status_time_stamp) return false;

    if (currStatus == AdStatus::Loading) {
        message = "Request timeout";
        // A timeout does not free the network. The agent still counts as loading and a late ad is
        // accepted; the entry goes when this second wait runs out.
        SetStatus(AdStatus::Timeout, Time::Now() + request_interval);
    } else {
        CancelManagerRequestMode();
        message.clear();
        SetStatus(AdStatus::Idle);
    }
    Notify();
    return true;
}

// Unlike TakeFailure, this acts at once, keeps ad_ready and message, and does not call the
// manager's OnFailedToLoad. A delay of 0 still gives Error, which the next later CheckState ends.
void AdAgent::SetErrorState(float delay) {
    if (currStatus == AdStatus::Pending) return;
    SetStatus(AdStatus::Error, Time::Now() + (delay < 0 ? request_interval : delay));
    Notify();
    last_request_time_stamp = 0;
    CancelManagerRequestMode();
}

bool AdAgent::CheckValidCache() {
    if (IsAdReady()) return true;
    // The caller gets false now, but the status changes on the next frame.
    OnAdFailedToLoad("Invalid cache", StaleAdBackOff);
    return false;
}

void AdAgent::TryShowAd() {
    // Saved before showing, so the record exists even if the provider throws in ShowAd.
    engine::Preferences::SetString(MediationManager::LastShownKey(GetAdType()), GetIdentifier());
    engine::Preferences::Save();
    ShowAd();
}

bool AdAgent::IsWaitingOperation() const {
    return currStatus != AdStatus::Skiped && currStatus != AdStatus::InitFailed &&
           currStatus != AdStatus::NotSupportedType && status_time_stamp != NothingDue;
}

AdType AdAgent::GetAdType() const { return manager->type; }

bool AdAgent::IsReady() const {
    try {
        return IsAdCached();
    } catch (const std::exception& failure) {
        // A provider that throws counts as not ready, so one faulty network does not stop the
        // caller.
        manager->Exception(failure, index);
        return false;
    }
}

void AdAgent::ToggleIgnoreMode() {
    using enum AdStatus;
    if (currStatus == InitFailed || currStatus == NotSupportedType) return;
    const NetworkWrapper* network = MediationManager::FindProvider(GetNetwork());
    if (!network) return Log("Network wapper not found for " + GetNetwork());
    if (network->state == Timeout || network->state == Error || network->state == InitFailed) {
        return Log(fmt::format("Network right now {}", engine::EnumName(network->state)));
    }

    // Skiped returns to Idle and Ignored to Pending. Keeping two ignored states preserves whether
    // the agent was still Pending when it was switched off.
    if (currStatus == Skiped || currStatus == Ignored) {
        message.clear();
        SetStatus(currStatus == Skiped ? Idle : Pending);
    } else {
        if (currStatus != Pending) message = "Ignored";
        SetStatus(currStatus == Pending ? Ignored : Skiped, Never);
        CancelManagerRequestModeIfThis();
    }
    Notify();
    manager->UpdateStack();
}

std::string AdAgent::GetLoadingMode() const {
    return std::string(manager ? engine::EnumName(Entry().load_mode) : "Uncnow");
}

bool AdAgent::IsVisible() const { return manager && manager->IsShown(*this); }

std::string AdAgent::GetStatusName() const { return std::string(engine::EnumName(currStatus)); }

const MediationInfo& AdAgent::Entry() const { return *manager->mediationInfos[index]; }

void AdAgent::Log(const std::string& text) const { manager->Log(text, index); }

void AdAgent::Warning(const std::string& text) const { manager->Warning(text, index); }

void AdAgent::SetStatus(AdStatus status, double due) {
    currStatus = status;
    status_time_stamp = due;
}

// shared_from_this needs an agent owned by a shared_ptr, so this must not run in a constructor.
void AdAgent::Notify() { AdsManager::ChangeAdStatus(shared_from_this()); }

void AdAgent::CancelManagerRequestMode() {
    if (SharesNetwork()) manager->requesting.erase(Entry().net);
}

// Leaves the entry alone when another agent holds the network.
void AdAgent::CancelManagerRequestModeIfThis() {
    const auto busy = manager->requesting.find(Entry().net);
    if (busy != manager->requesting.end() && busy->second == this) CancelManagerRequestMode();
}

AdAgentInvalid::AdAgentInvalid(AdStatus status, std::string reason) {
    // Set without Notify, since no manager or shared owner exists yet.
    currStatus = status;
    message = std::move(reason);
}

std::string AdAgentInvalid::RequestAd() { throw std::logic_error("an invalid agent loads nothing"); }

void AdAgentInvalid::ShowAd() { throw std::logic_error("an invalid agent shows nothing"); }

}  // namespace ZUB::ADS
