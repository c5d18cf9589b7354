// AdsManager's interstitials and rewarded videos: the interval, the pending rewards and the promised closes.
#include <cmath>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/hubs/AnalyticsManager.h"
#include "framework/services/NextFrameCall.h"
#include "framework/services/SafeEvent.h"

namespace ZUB::ADS {
namespace {

using engine::Action;
using engine::Time;

/// Seconds left at which an interstitial counts as due.
constexpr float NearlyDue = 0.1F;

struct FullScreenAds {
    /// Real time at which the running interval began.
    double last_interstitial_time = 0;
    /// Game times of the last "ZUB_AdShows" events.
    double last_interstitial_allowed = 0;
    double last_rewarded_allowed = 0;
    // Filled by AwaitReward for the ad on screen. SettleReward empties both lists together,
    // whichever of them it calls.
    SafeEvent<> on_rewarded_successful;
    SafeEvent<> on_rewarded_fail;
};

FullScreenAds& State() { return engine::Service<FullScreenAds>(); }

// Reports a request for an ad, granted or not. The later checks win: an ad on screen gives
// "already" even without a network, and "noNet" replaces the plain True or False. With collecting
// switched off, the stored times stay untouched as well.
void LogAdShows(AdType type, bool allowed = true) {
    if (!AdsSettings::Remote::IsCollectAdAllowedInfo()) return;
    std::string valid = BoolText(allowed);
    if (engine::Device::Network() == engine::Reachability::NotReachable) valid = "noNet";
    if (AdsInterop::IsFullScreenShown()) valid = "already";

    // A reference, so that the assignment at the end moves the clock of the right kind.
    double& last =
        type == AdType::Rewarded ? State().last_rewarded_allowed : State().last_interstitial_allowed;
    AnalyticsManager::Log("ZUB_AdShows", {{"lastTime", static_cast<int>(std::lround(Time::Now() - last))},
                                          {"valid", valid},
                                          {"ad", std::string(engine::EnumName(type))},
                                          {"lastNet", AdsManager::GetInfoLastActiveAd(type)}});
    // Moves on for refused requests too, so "lastTime" is the gap between two events of a kind,
    // not between two ads seen.
    last = Time::Now();
}

void AwaitReward(const Action& successful, const Action& fail) {
    if (successful) State().on_rewarded_successful.Add(successful);
    if (fail) State().on_rewarded_fail.Add(fail);
}

/// The lists are dropped first, so that a handler may ask for the next video.
void SettleReward(bool earned) {
    // Both lists go, including the one that is not called. After a completed video the later close
    // thus finds no `fail` handlers, and a reward is never followed by a failure.
    auto successful = std::exchange(State().on_rewarded_successful, {});
    auto fail = std::exchange(State().on_rewarded_fail, {});
    (earned ? successful : fail).Invoke();
}

/// True when the player has no ads at all, and the reward is on its way without one.
bool RewardWithoutAds(const Action& successful) {
    // Asks for exactly no types. A player who only lost the unasked ads still has rewarded videos
    // enabled, and has to watch one.
    if (AdsInterop::GetEnabledAdTypes() != AdTypeFlags::None) return false;
    AdsManager::Log("Rewarded without a show, as every ad type is disabled");
    // Queued in the order a real video reports: the reward, its completion, then the close.
    // Nothing runs inside the caller's own call.
    if (successful) NextFrameCall::Add(successful);
    NextFrameCall::Add(&AdsInterop::RewardedCompleted);
    NextFrameCall::Add(&AdsInterop::RewardedClosed);
    return true;
}

/// A refusal queues the close.
bool StartVideo() {
    // Two full-screen ads must not overlap. This refusal and one by the back-end both end in the
    // queued close below.
    if (AdsInterop::interstitial_shown()) {
        AdsManager::LogError("Interstitial video ad already displayed, and Rewarded skipped.");
    } else if (AdsInterop::ShowAd(AdType::Rewarded)) {
        return true;
    }
    NextFrameCall::Add(&AdsInterop::RewardedClosed);
    return false;
}

}  // namespace

bool AdsManager::Show(AdType type, const std::string& network) {
    if (network.empty()) {
        switch (type) {
            case AdType::Small: ShowSmallBanner(); return true;
            // A direct request skips the interval, hence the true.
            case AdType::Interstitial: return ShowInterstitial(true);
            case AdType::Rewarded: return ShowRewardedVideoAd();
            default: return false;
        }
    }
    if (type == AdType::Small) RefreshSmallBannerForCurrentScene();
    // Logged here because this path bypasses the methods that log for themselves; the branches
    // above would otherwise count twice.
    if (type == AdType::Interstitial || type == AdType::Rewarded) LogAdShows(type);
    return AdsInterop::ShowAd(type, network);
}

float AdsManager::GetInterDelayLeft() {
    // With an interval of 60 seconds, 20 passed leave 40, and 75 passed leave 0. The inner max
    // treats a start time in the future as just now, so the wait never exceeds the interval.
    const double passed = Time::Real() - State().last_interstitial_time;
    return static_cast<float>(std::max(0.0, AdsSettings::GetInterstitialInterval() - std::max(0.0, passed)));
}

bool AdsManager::IsInterDelayPassed() { return GetInterDelayLeft() < NearlyDue; }

void AdsManager::ResetLastInterstitialTime() {
    State().last_interstitial_time = Time::Real();
    Log("Reset delay for next show Interstitial");
}

void AdsManager::SetInterDelayDone() {
    // A start of 0 would not do early in a session: with an interval of 30, at real time 5, it
    // leaves 25 seconds. Starting at -30 makes 35 seconds passed, and leaves 0.
    State().last_interstitial_time = -AdsSettings::GetInterstitialInterval();
    Log("Clear delay for next show Interstitial");
}

bool AdsManager::ShowInterstitial(bool ignore_delay) {
    // Zero is below NearlyDue, so a forced show passes both the log's test and the one after it.
    const float left = ignore_delay ? 0 : GetInterDelayLeft();
    LogAdShows(AdType::Interstitial, left < NearlyDue);
    if (left >= NearlyDue) {
        Log(fmt::format("It not time to show interstitial, wait {} seconds left", left));
        // The ad on screen brings the close; an early one would resume the game behind it.
        if (IsDisplayedInterstitial()) return false;
    } else if (IsDisplayedInterstitial()) {
        LogError("Interstitial ad already displayed");
        // Counts as success and queues no close, since the interstitial on screen will bring its
        // own.
        return true;
    } else if (IsDisplayedRewardedVideo()) {
        LogError("Rewarded ad already displayed");
    } else if (AdsInterop::ShowAd(AdType::Interstitial)) {
        return true;
    }
    // Reached when it is too early with no interstitial up, when a rewarded video is on screen,
    // and when the back-end refuses.
    NextFrameCall::Add(&AdsInterop::InterstitialClosed);
    return false;
}

bool AdsManager::ShowRewardedVideoAd() {
    // Logged before the show starts, so that "already" speaks of an earlier ad and not of this
    // one.
    LogAdShows(AdType::Rewarded);
    // With a video already running, no close is queued here: that video ends in one.
    if (!IsDisplayedRewardedVideo()) return StartVideo();
    engine::Log::Error("Rewarded video ad already displayed");
    return false;
}

bool AdsManager::TryShowRewardedVideoAd(const Action& successful, const Action& fail,
                                        bool successOnDisabled) {
    LogAdShows(AdType::Rewarded);
    if (IsDisplayedRewardedVideo()) {
        LogError("Rewarded video ad already displayed, subscribed to current shown.");
    } else if (successOnDisabled && RewardWithoutAds(successful)) {
        return true;
    } else if (!StartVideo()) {
        return false;
    }
    // Handlers are stored only once a video is running, so a refused request leaves none behind
    // for a later one. The Android callbacks report through NextFrameCall, so they cannot get in
    // before this line.
    AwaitReward(successful, fail);
    return true;
}

bool AdsManager::ShowRewardedElseInterAd(const Action& successful, const Action& fail,
                                         bool successOnDisabled) {
    LogAdShows(AdType::Rewarded);
    if (IsDisplayedRewardedVideo()) {
        Log("Rewarded video ad already displayed, subscribed to current shown.");
    } else if (IsDisplayedInterstitial()) {
        Log("Interstitial ad already displayed, subscribed to current shown.");
    } else if (successOnDisabled && RewardWithoutAds(successful)) {
        // The caller may be waiting for either kind of close, so the interstitial's is queued
        // beside the rewarded one.
        NextFrameCall::Add(&AdsInterop::InterstitialClosed);
        // The interstitial is tried only after the video was refused. It is asked of the hub
        // directly, so the interval does not hold it back.
        return true;
    } else if (!AdsInterop::ShowAd(AdType::Rewarded) && !AdsInterop::ShowAd(AdType::Interstitial)) {
        NextFrameCall::Add(&AdsInterop::RewardedClosed);
        NextFrameCall::Add(&AdsInterop::InterstitialClosed);
        fail();
        return false;
    }
    AwaitReward(successful, fail);
    // With no video on screen the reward depends on the interstitial, whose close then settles it.
    if (!IsDisplayedRewardedVideo()) OnInterstitialClosed().Add(&CallRewardOnInterstitialClosed);
    return true;
}

void AdsManager::CallRewardOnInterstitialClosed() {
    // Serves one close only; left in place, it would settle the handlers of a later video when
    // some other interstitial closes.
    OnInterstitialClosed().Remove(&CallRewardOnInterstitialClosed);
    const bool wasReal = IsDisplayedInterstitial();  // the hub clears its flag after this event
    Log(wasReal ? "Rewarded succses after closed interstitial" : "Rewarded fail after closed interstitial");
    // Refused shows raise the close event as well, from the queue. The flag is not set for those,
    // so they lead to `fail`.
    SettleReward(wasReal);
}

void AdsManager::RewardedComplete() { SettleReward(true); }

void AdsManager::RewardedClosed() {
    // Works only while the hub still has its flag set, so back-ends must call this before the
    // hub's own close. A close queued for a refused video leaves the interval alone.
    if (IsDisplayedRewardedVideo()) ResetLastInterstitialTime();
    SettleReward(false);
}

}  // namespace ZUB::ADS
