/*
 * Turns the Android SDK's callbacks into calls on AdsManager and the ads hub. Each proxy method
 * only queues its work through NextFrameCall, so the handlers run later, outside the SDK's call.
 * For a show, AdsManager settles rewards and the interval first, and the hub raises its event
 * afterwards. Status reports take the same queue, and are parsed before they reach AdsManager.
 */
#include "ads/android/AdCallback.h"

#include "ads/AdsManager.h"
#include "ads/android/AndroidClasses.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB::ADS::Android {
namespace {

using engine::AndroidArguments;
using engine::AndroidValue;

/// Defines a method that only queues `work`, with its text argument if it has one.
void DefineReport(engine::AndroidObject& proxy, std::string name, const engine::Delegate<std::string>& work) {
    proxy.DefineMethod(std::move(name), [work](const AndroidArguments& arguments) {
        // The text is copied into the queued call, because the arguments belong to the SDK's call.
        // With no argument, or a first one that is not text, the work gets an empty string.
        const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(arguments.data());
        NextFrameCall::Add([work, argument = text ? *text : ""] { work(argument); });
        return AndroidValue();
    });
}

}  // namespace

SdkObject AdCallback::NewShow() {
    struct Show {
        bool completed = false;
        bool closed = false;
    };
    // Each show has flags of its own, shared by its three reports. A late report from an earlier
    // show therefore cannot close the next one.
    const auto show = std::make_shared<Show>();
    auto proxy = std::make_shared<engine::AndroidObject>(AndroidClasses::AdCallback);
    DefineReport(*proxy, "onShown", nullptr);
    DefineReport(*proxy, "onClicked", nullptr);
    DefineReport(*proxy, "onComplete", {this, [this, show](const std::string& /*none*/) {
                                            // Completion counts once, and only before the close:
                                            // by then the waiting handlers have been settled.
                                            if (!show->closed && !std::exchange(show->completed, true))
                                                onComplete();
                                        }});
    DefineReport(*proxy, "onClosed", {this, [this, show](const std::string& /*none*/) {
                                          if (!std::exchange(show->closed, true)) onClosed();
                                      }});
    // Shares the closed flag with onClosed, so whichever of the two runs first ends the show and
    // the other is ignored.
    DefineReport(*proxy, "onShowFailed", {this, [this, show](const std::string& message) {
                                              if (!std::exchange(show->closed, true)) onShowFailed(message);
                                          }});
    return proxy;
}

void InterstitialAdCallback::onClosed() {
    AdsManager::Log("Interstitial closed internal");
    // Must come before the hub's close, which clears the flag tested here.
    if (AdsInterop::interstitial_shown()) AdsManager::ResetLastInterstitialTime();
    AdsInterop::InterstitialClosed();
}

void InterstitialAdCallback::onShowFailed(const std::string& message) {
    AdsManager::LogError("Interstitial show failed: " + message);
    // Closes the show for those waiting, but a failed show does not restart the interval.
    AdsInterop::InterstitialClosed();
}

void RewardedAdCallback::onClosed() {
    AdsManager::Log("Rewarded closed internal");
    AdsManager::RewardedClosed();
    AdsInterop::RewardedClosed();
}

void RewardedAdCallback::onShowFailed(const std::string& message) {
    AdsManager::LogError("Rewarded show failed: " + message);
    // Takes the same two steps as a normal close, so that handlers still waiting for the reward
    // get their `fail`.
    AdsManager::RewardedClosed();
    AdsInterop::RewardedClosed();
}

void RewardedAdCallback::onComplete() {
    AdsManager::Log("Rewarded completed internal");
    // Rewards the waiting handlers and empties both lists, so the close that follows calls no
    // `fail`.
    AdsManager::RewardedComplete();
    AdsInterop::RewardedCompleted();
}

SdkObject MakeAdStatusListener(const SdkObject& bridge) {
    auto proxy = std::make_shared<engine::AndroidObject>(AndroidClasses::StatusListener);
    // The SDK holds the proxy, so the proxy must not hold the SDK.
    DefineReport(*proxy, "onAdStatusChanged", [sdk = std::weak_ptr(bridge)](const std::string& statusData) {
        if (statusData.empty()) return;
        try {
            const auto document = engine::Document::Parse("the SDK's status", statusData);
            // lock() gives null once the bridge is gone; the status is still reported then, with
            // no SDK behind it.
            AdsManager::ChangeAdStatus(
                std::make_shared<AdStatusHandler>(engine::Value(document), sdk.lock()));
        } catch (const engine::DataError& failure) {
            // A report that cannot be read is logged and dropped, and the listener stays in use
            // for the next.
            Utils::LogException(failure, "");
        }
    });
    return proxy;
}

}  // namespace ZUB::ADS::Android
