// The manager's life, its shows and its agents' reports. The loading is in WaterfallPass.cpp.
#include "ads/waterfall/AdBaseManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/Timer.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Enum.h"
#include "engine/device/Device.h"
#include "framework/hubs/AnalyticsManager.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::ADS {
namespace {

using engine::EnumName;

// Handed to SetErrorState for an agent that has thrown. An ordinary failed load goes through
// OnFailedToLoad, which does not use it.
constexpr float BenchedSeconds = 120;

}  // namespace

// Builds the waterfall in the order of `settings`, whose numbers are indexes into `all_providers`;
// a number out of range or one that points to an empty entry is skipped. Both levels start from 0,
// so entries at levels 3 and 5 give a target of 5 and a minimum of 0.
void AdBaseManager::Init(std::span<const int> settings, const Entries& all_providers, AdBaseManager* source) {
    for (const int k : settings) {
        if (k < 0 || k >= std::ssize(all_providers) || all_providers[k]->IsEmpty()) continue;
        const MediationInfo& entry = *mediationInfos.emplace_back(all_providers[k]);
        const auto position = static_cast<int>(status.size());
        status.emplace_back();
        target_level = std::max(target_level, entry.lvl);
        minimum_level = std::min(minimum_level, entry.lvl);

        const int old = source ? source->IndexOf(entry) : NoEntry;
        // An entry that `settings` names twice gets the old agent just the first time, since the
        // move below leaves the source's slot null.
        if (old == NoEntry || !source->status[old]) continue;
        Attach(position, std::move(source->status[old]));
        // The shown entry moves along with its agent. If the new order lacks it, the source keeps
        // its index and goes on accepting that ad's reports until it closes.
        if (source->active_index == old) {
            active_index = position;
            source->active_index = NoEntry;
        }
    }
    if (source) {
        source->replaced = true;
        Cancel(source->check_intervals_loop);
    }
    Log(fmt::format("Init {} providers", mediationInfos.size()));
}

// SetManager gives the agent its index in this manager's lists. IsShown and the level lookup in
// OnLoaded go by that index, so a stale one would credit reports to another entry.
void AdBaseManager::Attach(int index, std::shared_ptr<AdAgent> agent) {
    agent->SetManager(*this, index);
    status[index] = std::move(agent);
}

int AdBaseManager::IndexOf(const MediationInfo& info) const {
    const auto found =
        std::ranges::find_if(mediationInfos, [&](const auto& entry) { return *entry == info; });
    return found == mediationInfos.end() ? NoEntry : static_cast<int>(found - mediationInfos.begin());
}

void AdBaseManager::OnEnable() {
    if (enabled) return;
    if (mediationInfos.empty()) return Log("Unsuccessful attempt to activate since providers list empty.");
    enabled = true;
    Log("Will enabled");
    UpdateNextFrame();
}

// The agents are disposed of but stay in their slots. Raising the version makes a pass that is
// still under way give up.
void AdBaseManager::OnDisable(const std::string& message) {
    if (!enabled) return;
    Log("Will disabled. " + message);
    for (int i = 0; i < std::ssize(status); ++i) SafeDisposeAd(i);
    ++update_stack_version;
    Cancel(check_intervals_loop);
    enabled = false;
}

// Putting the pass off by a frame keeps an agent that reports from inside UpdateStack from
// entering it again.
void AdBaseManager::UpdateNextFrame() { NextFrameCall::Add({this, &AdBaseManager::UpdateStack}); }

bool AdBaseManager::IsReady() {
    if (!enabled) Log(fmt::format("You try get load state {} but manager is disabled!", EnumName(type)));
    return enabled && AnyReady();
}

bool AdBaseManager::AnyReady() {
    for (int i = 0; i < std::ssize(status); ++i) {
        if (IsReady(i)) return true;
    }
    return false;
}

// An empty slot or an agent in a state other than Idle is not ready. AnyReady calls this
// virtually, so BannerManager can also demand the right place and size.
bool AdBaseManager::IsReady(int index) {
    return status[index] && status[index]->status() == AdStatus::Idle && status[index]->IsReady();
}

// Tries the entries in waterfall order and stops at the first that starts without throwing. The
// two early refusals leave `active_index` as it was, while running out of entries clears it.
bool AdBaseManager::Show(const std::string& network) {
    if (!enabled) {
        Log(fmt::format("You try show {} but manager is disabled!", EnumName(type)));
        return false;
    }
    if (engine::Device::Network() == engine::Reachability::NotReachable &&
        !AdsSettings::Remote::IsAllowedAdNoNetwork()) {
        Log("Show Failed. Network not reachable");
        return false;
    }

    for (int i = 0; i < std::ssize(status); ++i) {
        AdAgent* agent = status[i].get();
        try {
            if (!agent || (!network.empty() && agent->GetNetwork() != network)) continue;
            if (agent->status() != AdStatus::Idle || !agent->CheckValidCache()) continue;
            Log(fmt::format("Try Show. Response seconds: {}", agent->GetLastResponseTime()), i);
            AnalyticsLog("TryShow", i, agent->GetLastResponseTime());
            // Set before the ad starts, because an agent may report from within TryShowAd and
            // Report drops what does not come from the active entry.
            active_index = i;
            agent->TryShowAd();
            return true;
        } catch (const std::exception& failure) {
            // The agent is not null here, as the check above moves on before anything is called on
            // it. The error state is set after the disposal, and the loop then goes on to the next
            // entry.
            SafeDisposeAd(i);
            SetAside(i, failure, "Show failed:");
            StartHandlerIntervals();
        }
    }
    active_index = NoEntry;
    Log("Show " + network + " Failed. No Fill");
    if (!network.empty()) AnalyticsLog("ShowFailed", NoEntry);
    return false;
}

// Drops the agent's previous ad before a new one is requested. BannerManager overrides this
// without disposing.
void AdBaseManager::BeforeRequest(int index) {
    SafeDisposeAd(index);
    Log("Request", index);
}

// An exception is logged and goes no further, so one failing agent does not stop OnDisable from
// disposing of the rest.
void AdBaseManager::SafeDisposeAd(int index) {
    if (!status[index]) return;
    Log("Dispose", index);
    try {
        status[index]->Dispose();
    } catch (const std::exception& failure) {
        Exception(failure, index);
    }
}

void AdBaseManager::SetAside(int index, const std::exception& failure, const std::string& prefix) {
    Exception(failure, index);
    status[index]->message = prefix + failure.what();
    status[index]->SetErrorState(BenchedSeconds);
}

// Lowers the target to just below the loaded level, but not under the minimum, and never raises
// it. With a minimum of 0 and a target of 5, a load at level 5 gives 4; if the target is already
// 2, the same load leaves min(2, 4) = 2. Once the target has reached the minimum, a load asks for
// no further pass.
void AdBaseManager::OnLoaded(AdAgent& handler) {
    Log(fmt::format("Loaded. Response seconds: {}", handler.GetLastResponseTime()), handler.index);
    if (minimum_level >= target_level) return;
    const int level = mediationInfos[handler.index]->lvl;
    target_level = level > minimum_level ? std::min(target_level, level - 1) : minimum_level;
    Log(fmt::format("After loaded: Target level has been reduced to {}", target_level));
    UpdateNextFrame();
}

void AdBaseManager::OnFailedToLoad(AdAgent& handler) {
    Log("Failed to Load: " + handler.message, handler.index);
    UpdateNextFrame();
}

void AdBaseManager::OnShown(AdAgent& handler) { Report(handler, "Shown", "Shown"); }

void AdBaseManager::OnClick(AdAgent& handler) { Report(handler, "Click", "Click"); }

void AdBaseManager::OnCompleted(AdAgent& handler) { Report(handler, "Completed", "Reward"); }

// Report checks IsShown itself, so it has to run before `active_index` is cleared. After that a
// second close from the same agent is ignored.
void AdBaseManager::OnClosed(AdAgent& handler) {
    if (!IsShown(handler)) return;
    Report(handler, "Closed", "Closed");
    active_index = NoEntry;
    UpdateNextFrame();
}

void AdBaseManager::Report(const AdAgent& handler, const std::string& line, const std::string& action) const {
    if (!IsShown(handler)) return;
    Log(line, handler.index);
    AnalyticsLog(action, handler.index);
}

// NoEntry leaves out the adapter, and a negative response time, the default, leaves out the
// response. The latter is also sent only if the remote settings ask for it.
void AdBaseManager::AnalyticsLog(const std::string& action, int index, int responseSeconds) const {
    AnalyticsManager::FieldTable fields{{"ad", std::string(EnumName(type))}, {"action", action}};
    if (index != NoEntry) fields.emplace_back("adapter", mediationInfos[index]->identifier());
    if (responseSeconds >= 0 && AdsSettings::Remote::IsCollectResponseInfo()) {
        fields.emplace_back("response", responseSeconds);
    }
    AnalyticsManager::Log("ZUB_AdEvent", fields);
}

std::string AdBaseManager::EntryTag(int index) const {
    return index == NoEntry ? "" : "[" + mediationInfos[index]->identifier() + "] ";
}

void AdBaseManager::Log(const std::string& message, int index) const {
    AdsManager::Log(fmt::format("{}\t{}{}", EnumName(type), EntryTag(index), message));
}

void AdBaseManager::Warning(const std::string& message, int index) const {
    AdsManager::LogWarning(fmt::format("{}\t{}{}", EnumName(type), EntryTag(index), message));
}

void AdBaseManager::Exception(const std::exception& failure, int index) const {
    AdsManager::LogException(failure, fmt::format("{} {}", EnumName(type), EntryTag(index)));
}

}  // namespace ZUB::ADS
