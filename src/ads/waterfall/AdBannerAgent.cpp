/*
 * Takes a banner's size and place from the manager and ties a loaded banner to the screen's
 * orientation. The orientation agent remembers which way the screen was when the ad loaded and
 * counts it as cached only while that matches, so turning back makes the ad usable again.
 */
#include "ads/waterfall/AdBannerAgent.h"

#include "ads/Timer.h"
#include "ads/waterfall/AdBaseManager.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/ScreenResolution.h"

namespace ZUB::ADS {
namespace {

constexpr float ReloadDelay = 2;
constexpr float TurnSeconds = 1.5F;

}  // namespace

void AdBannerAgent::Dispose() {
    loadedSize = {};
    loadedPosition.reset();
    AdAgent::Dispose();
}

AdPosition AdBannerAgent::GetPosition() const { return manager->GetPosition(); }

AdSize AdBannerAgent::GetSize() const { return manager->GetSize(); }

AdBannerOrientationAgent::AdBannerOrientationAgent() : loadedLandscape(OrientationMonitor::IsLandscape()) {
    OrientationMonitor::AddOnOrientationChanged({this, &AdBannerOrientationAgent::OnOrientationChanged});
}

bool AdBannerOrientationAgent::IsAdCached() const {
    return ad_ready && loadedLandscape == OrientationMonitor::IsLandscape();
}

void AdBannerOrientationAgent::OnAdLoaded() {
    // Queued ahead of the base class's report, so the orientation is up to date when the manager
    // learns of the load.
    NextFrameCall::Add({this, &AdBannerOrientationAgent::SetOrientationReady});
    AdBannerAgent::OnAdLoaded();
}

void AdBannerOrientationAgent::SetOrientationReady() {
    if (loadedLandscape == OrientationMonitor::IsLandscape()) return;
    // The two values differ here, so flipping this one makes it match the screen.
    loadedLandscape = !loadedLandscape;
    Log(std::string("Ad ready for orientation ") + (loadedLandscape ? "Landscape" : "Portrait"));
}

void AdBannerOrientationAgent::OnAdShouldReload() {
    HideAd();
    loadedLandscape = OrientationMonitor::IsLandscape();
    // Reported as a failure so that the agent waits 2 seconds in Error before it is free to load
    // again.
    OnAdFailedToLoad("Orientation changed", ReloadDelay);
}

void AdBannerOrientationAgent::OnOrientationChanged() {
    Log("Before orientation changed");
    CallAfter(TurnSeconds, {this, &AdBannerOrientationAgent::OnOrientationAfterChanged});
}

void AdBannerOrientationAgent::OnOrientationAfterChanged() { Log("After orientation changed"); }

}  // namespace ZUB::ADS
