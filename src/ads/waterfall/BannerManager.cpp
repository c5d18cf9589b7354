/*
 * Decides which loaded banner is on screen and reloads those that no longer match the wanted place
 * and size. Loads, failures, refreshes and the show and hide calls change the shared wish
 * (`visible`, `target_network`, `position`, `size`), and UpdateVisible then turns it into a
 * choice. Choose picks the first fitting entry in waterfall order and hides the previous one,
 * after which UpdateVisible shows the new one. Switches caused by a load go through
 * DelayedUpdateVisible, which waits out the current banner's minimum time, while a failure, a hide
 * or a show for a named network acts at once.
 */
#include "ads/waterfall/BannerManager.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/Timer.h"
#include "ads/banner/BannerLifecycle.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace ZUB::ADS {
namespace {

constexpr double minimum_visible_time = 5;

/// Only the editor's preview can draw an adaptive banner.
AdSize Supported(AdSize size) {
    const bool inEditor = engine::Device::GetPlatform() == engine::Platform::Editor;
    return size == AdSize::Adaptive_banner && !inEditor ? AdSize::Standard_banner_320x50 : size;
}

}  // namespace

// The base runs first, because it moves the agents and the shown index over. What is left in the
// source afterwards is just what the new order lacks.
void BannerManager::Init(std::span<const int> settings, const Entries& all_providers, BannerManager* source) {
    AdBaseManager::Init(settings, all_providers, source);
    const BaseBannerLifecycle& lifecycle = AdsManager::smallBannerLifecycle();
    position = lifecycle.GetPosition();
    size = Supported(lifecycle.GetSize());
    bool switchPending = false;
    if (source) {
        AdsInterop::OnRefreshBannerAd().Remove({source, &BannerManager::RefreshBannerAd});
        // The source's place and size are kept, as RefreshBannerAd may have changed them and the
        // agents taken over were loaded for them.
        if (!source->mediationInfos.empty()) {
            position = source->position;
            size = source->size;
        }
        last_shown_timestamp = source->last_shown_timestamp;
        // This and the timestamp are read before DropShown, which cancels the timer and resets the
        // time. A banner that was handed over is not hidden there, since the source's index is
        // already NoEntry.
        switchPending = source->update_visible_delayed.IsRunning();
        // A banner that the new order lacks would otherwise stay on screen with nobody to hide it.
        source->visible = false;
        source->DropShown();
    }
    if (mediationInfos.empty()) return;

    visible = lifecycle.ShouldVisible();
    AdsInterop::OnRefreshBannerAd().Add({this, &BannerManager::RefreshBannerAd});
    if (switchPending) DelayedUpdateVisible();
}

AdBannerAgent* BannerManager::BannerAt(int index) const {
    return dynamic_cast<AdBannerAgent*>(status[index].get());
}

bool BannerManager::IsReady(int index) {
    return AdBaseManager::IsReady(index) && BannerAt(index) && Fits(*BannerAt(index));
}

// An agent that fits is left to the base. One that does not, including one that has not loaded yet
// and so has no `loadedPosition`, is requested again even while it is loading, because its ad
// would come in the old place or size. In the remaining states it counts as skipped.
void BannerManager::UpdateStatus(StackInfo& stack) {
    using enum AdStatus;
    const AdBannerAgent* agent = BannerAt(stack.index);
    if (!agent) return;
    const AdStatus now = agent->status();
    if (Fits(*agent)) {
        if (now == Timeout) stack.isWaiting = true;
        return AdBaseManager::UpdateStatus(stack);
    }
    try {
        if (now == Idle || now == FirstStart || now == Cached || agent->IsLoading()) return Request(stack);
    } catch (const std::exception& failure) {
        SetAside(stack.index, failure);
    }
    ++stack.skipped;
}

void BannerManager::BeforeRequest(int index) {
    Log(fmt::format("Request Position({}) Size{}", engine::EnumName(position), size.ToString()), index);
}

bool BannerManager::Show(const std::string& network) {
    visible = true;
    target_network = network;
    UpdateVisible();
    return active_index != NoEntry;
}

// Lifts any network filter. If a banner was already wanted, the one on screen stays, and the
// result is true even when nothing has loaded yet.
bool BannerManager::Show() {
    target_network.clear();
    if (!std::exchange(visible, true)) DelayedUpdateVisible();
    return true;
}

bool BannerManager::Hide() {
    if (std::exchange(visible, false)) UpdateVisible();
    return true;
}

// Expects `active_index` to have been cleared, since the first match sets it and so shuts out
// later ones. The previous banner is either picked again and left alone, or hidden when the loop
// reaches it. With `visible` false nothing matches, so this only hides.
void BannerManager::Choose(int previous) {
    for (int i = 0; i < std::ssize(status); ++i) {
        AdBannerAgent* agent = BannerAt(i);
        if (!agent) continue;
        try {
            if (visible && active_index == NoEntry && agent->status() == AdStatus::Idle &&
                (target_network.empty() || agent->GetNetwork() == target_network) && Fits(*agent) &&
                agent->CheckValidCache()) {
                active_index = i;
            } else if (i == previous) {
                Log("Hidden", i);
                agent->HideAd();
            }
        } catch (const std::exception& failure) {
            SetAside(i, failure, "Show failed:");
        }
    }
}

void BannerManager::UpdateVisible() {
    CancelDelayedUpdateVisible();
    const int previous = std::exchange(active_index, NoEntry);
    Choose(previous);
    const int chosen = active_index;
    if (chosen == NoEntry) {
        if (visible) Log("Show " + target_network + " Failed. No Fill");
        if (!visible && previous == NoEntry) Log("Hidden");
        return;
    }
    try {
        // A banner that was picked again is neither shown anew nor given a new timestamp.
        if (chosen != previous) {
            status[chosen]->TryShowAd();
            last_shown_timestamp = engine::Time::Now();
        }
        Log("Shown", chosen);
    } catch (const std::exception& failure) {
        SafeDisposeAd(chosen);
        SetAside(chosen, failure, "Show failed:");
        StartHandlerIntervals();
        // The failed agent is benched by now, so the new attempt moves on to another entry.
        UpdateVisible();
    }
}

// A banner shown at 100 s and overtaken at 102 s is replaced after 3 more seconds; at 106 s the
// switch is immediate. A timer that is already running is kept, so a series of loads cannot keep
// pushing the switch back.
void BannerManager::DelayedUpdateVisible() {
    if (update_visible_delayed) return;
    const double remaining = last_shown_timestamp + minimum_visible_time - engine::Time::Now();
    if (remaining <= 0) return ShowLoaded();
    update_visible_delayed = CallAfter(static_cast<float>(remaining), {this, &BannerManager::ShowLoaded});
}

void BannerManager::ShowLoaded() {
    const bool wasEmpty = active_index == NoEntry;
    UpdateVisible();
    // The hub announces only a banner that is there when it is asked for.
    if (wasEmpty && active_index != NoEntry)
        engine::Guarded([] { AdsInterop::OnShowBannerAd().Invoke(false); });
}

void BannerManager::CancelDelayedUpdateVisible() {
    Cancel(update_visible_delayed);
    last_shown_timestamp = 0;
}

void BannerManager::OnLoaded(AdAgent& handler) {
    AdBaseManager::OnLoaded(handler);
    // Entries earlier in the order are preferred: with entry 3 on screen, a load of entry 1 brings
    // a switch and a load of entry 4 does not.
    if (visible && (active_index == NoEntry || handler.index < active_index)) DelayedUpdateVisible();
}

void BannerManager::OnFailedToLoad(AdAgent& handler) {
    AdBaseManager::OnFailedToLoad(handler);
    if (IsShown(handler)) UpdateVisible();
}

// An undefined position or a default size means to keep the current one. The comparison comes
// after Supported, so on a device an adaptive size changes nothing if the banner is already
// 320x50.
void BannerManager::RefreshBannerAd(AdPosition ad_pos, AdSize ad_size) {
    const AdPosition newPosition = ad_pos == AdPosition::Undefined ? position : ad_pos;
    const AdSize newSize = ad_size == AdSize{} ? size : Supported(ad_size);
    if (newPosition == position && newSize == size) return;
    position = newPosition;
    size = newSize;
    DropShown();
    UpdateStack();
}

void BannerManager::DropShown() {
    // Forgotten before it is hidden, so that a throwing HideAd does not leave it as the active
    // entry.
    const int shown = std::exchange(active_index, NoEntry);
    CancelDelayedUpdateVisible();
    try {
        if (shown != NoEntry) BannerAt(shown)->HideAd();
    } catch (const std::exception& failure) {
        Exception(failure, shown);
    }
}

}  // namespace ZUB::ADS
