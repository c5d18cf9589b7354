/*
 * Ends a full-screen show exactly once, whether the ad closes or fails, and passes the end and any
 * reward on to the game.
 */
#include "ads/waterfall/FullScreenManagers.h"

#include "ads/AdsManager.h"

namespace ZUB::ADS {

void FullScreenManager::OnFailedToLoad(AdAgent& handler) {
    AdBaseManager::OnFailedToLoad(handler);
    if (!IsShown(handler)) return;
    // Cleared before EndShow, so that a show started from there keeps its own index.
    active_index = NoEntry;
    EndShow(/*wasSeen=*/false);
}

void FullScreenManager::OnClosed(AdAgent& handler) {
    // Has to be checked before the base call, which clears the index.
    if (!IsShown(handler)) return;
    AdBaseManager::OnClosed(handler);
    EndShow(/*wasSeen=*/true);
}

void InterstitialManager::EndShow(bool wasSeen) {
    if (wasSeen && AdsInterop::interstitial_shown()) AdsManager::ResetLastInterstitialTime();
    AdsInterop::InterstitialClosed();
}

float RewardedManager::GetRequestInterval() const {
    constexpr float VideosLoadSlower = 1.5F;
    return AdBaseManager::GetRequestInterval() * VideosLoadSlower;
}

void RewardedManager::OnCompleted(AdAgent& handler) {
    // Another agent's report is turned away before it can touch the flag. EndShow resets it for
    // the next show.
    if (!IsShown(handler) || std::exchange(rewardGiven, true)) return;
    AdBaseManager::OnCompleted(handler);
    AdsManager::RewardedComplete();
    AdsInterop::RewardedCompleted();
}

void RewardedManager::EndShow(bool /*wasSeen*/) {
    rewardGiven = false;
    AdsManager::RewardedClosed();
    AdsInterop::RewardedClosed();
}

}  // namespace ZUB::ADS
