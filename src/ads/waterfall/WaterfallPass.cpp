// How a manager keeps an ad loaded: its passes over the entries, and the state check between them.
#include <algorithm>

#include <fmt/core.h>

#include "ads/Timer.h"
#include "ads/settings/AdsSettings.h"
#include "ads/waterfall/AdBannerAgent.h"
#include "ads/waterfall/AdBaseManager.h"
#include "ads/waterfall/MediationManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace ZUB::ADS {
namespace {

constexpr float update_stack_interval = 2;
constexpr float RerunSeconds = 1;
constexpr int call_count_in_stack = 2;
constexpr int PassNumbers = 1000;

std::shared_ptr<AdAgent> AskForAgent(IAdProvider& provider, AdType type, const MediationInfo& entry) {
    switch (type) {
        case AdType::Small: return provider.InitBanner(entry);
        case AdType::Interstitial: return provider.InitInterstitial(entry);
        case AdType::Rewarded: return provider.InitRewarded(entry);
        default: throw std::invalid_argument(fmt::format("Not supported type {}", engine::EnumName(type)));
    }
}

}  // namespace

float AdBaseManager::GetRequestInterval() const {
    switch (AdsSettings::loadingMode()) {
        case LoadingManagerMode::FastestRequests: return 15;
        case LoadingManagerMode::FastRequests: return 20;
        case LoadingManagerMode::HighePerformance: return 30;
        case LoadingManagerMode::HighestPerformance: return 50;
        default: return 25;
    }
}

void AdBaseManager::UpdateStack() {
    if (mediationInfos.empty() || replaced) return;
    if (type != AdType::Small && active_index != NoEntry)
        return Log("Update stack are skipped. Already shown right now.");

    Cancel(wait_network_reachable);
    if (engine::Device::Network() == engine::Reachability::NotReachable) {
        wait_network_reachable = CallAfter(RerunSeconds, {this, &AdBaseManager::UpdateStack});
        return;
    }

    const int version = update_stack_version = (update_stack_version + 1) % PassNumbers;
    const auto pass = UpdateStackInfo(/*fromBelow=*/false, version);
    if (!pass) return;
    const bool eager = AdsSettings::loadingMode() < LoadingManagerMode::Optimal;
    if (target_level == minimum_level && eager && !AnyReady() &&
        !UpdateStackInfo(/*fromBelow=*/true, version))
        return;

    const int fill = std::min(pass->callStackSize, static_cast<int>(mediationInfos.size()) - pass->skipped);
    Log(fmt::format("Update Stack status. Is filled: {}/{}", pass->inStack, fill));
    if (minimum_level < target_level && (pass->readyOne || fill < 1 || pass->inStack < fill)) {
        --target_level;
        Cancel(check_intervals_loop);
        Log(fmt::format("After Update: Target level has been reduced to {}", target_level));
        check_intervals_loop =
            CallAfter(RerunSeconds, {this, [this] {
                                         check_intervals_loop = {};  // frees the handle for the state check
                                         UpdateStack();
                                     }});
    } else if (pass->NeedUpdateMore()) {
        StartHandlerIntervals();
    } else {
        TryStopHandlerIntervals();
    }
}

std::optional<StackInfo> AdBaseManager::UpdateStackInfo(bool fromBelow, int startVersion) {
    const bool oneAtATime =
        fromBelow || minimum_level < target_level || AdsSettings::loadingMode() > LoadingManagerMode::Optimal;
    StackInfo stack(mediationInfos, target_level, oneAtATime ? 1 : call_count_in_stack, fromBelow);
    while (update_stack_version == startVersion) {
        if (!stack.MoveNext()) return stack;
        if (status[stack.index] && status[stack.index]->status() != AdStatus::Pending) {
            UpdateStatus(stack);
        } else {
            StartEntry(stack);
        }
    }
    return std::nullopt;
}

void AdBaseManager::StartEntry(StackInfo& stack) {
    const int index = stack.index;
    const std::string& net = mediationInfos[index]->net;
    NetworkWrapper* network = MediationManager::FindProvider(net);
    switch (network ? network->state : AdStatus::Error) {
        case AdStatus::Idle: return CreateAgent(stack, *network->provider);
        case AdStatus::Pending:
        case AdStatus::Loading:
            network->SubscribeOnInit(*this);
            network->Init();
            requesting[net] = nullptr;
            return stack.SetLoading(false);
        case AdStatus::Timeout:
        case AdStatus::InitFailed:
            // It stays pending, so that a later pass asks the network again.
            if (!status[index]) Attach(index, std::make_shared<AdAgentInvalid>(AdStatus::Pending, ""));
            status[index]->message = network->error_message;
            [[fallthrough]];
        default: ++stack.skipped;
    }
}

void AdBaseManager::CreateAgent(StackInfo& stack, IAdProvider& provider) {
    const int index = stack.index;
    const MediationInfo& entry = *mediationInfos[index];
    if (entry.IsBlocked()) {
        Attach(index, std::make_shared<AdAgentInvalid>(AdStatus::InitFailed, NetworkWrapper::Blocked));
        return Log(NetworkWrapper::Blocked, index);
    }

    std::shared_ptr<AdAgent> agent;
    std::string error;
    try {
        agent = AskForAgent(provider, type, entry);
    } catch (const std::exception& failure) {
        error = failure.what();
        agent = status[index];
    }
    if (!agent) {
        Attach(index, std::make_shared<AdAgentInvalid>(AdStatus::NotSupportedType, error));
        Log(entry.identifier() + " Set listener failed. " + error);
        ++stack.skipped;
        return;
    }
    agent->currStatus = AdStatus::FirstStart;
    agent->message.clear();
    Attach(index, std::move(agent));
    UpdateStatus(stack);
}

void AdBaseManager::UpdateStatus(StackInfo& stack) {
    AdAgent& agent = *status[stack.index];
    try {
        switch (agent.status()) {
            case AdStatus::Loading: return stack.SetLoading(false);
            case AdStatus::Cached: return stack.SetLoading(true);
            case AdStatus::Idle:
            case AdStatus::FirstStart:
                if (!agent.IsAdCached()) return Request(stack);
                if (agent.status() == AdStatus::FirstStart) agent.OnAdLoaded();
                return stack.SetLoading(true);
            default: break;
        }
    } catch (const std::exception& failure) {
        SetAside(stack.index, failure);
    }
    ++stack.skipped;
}

void AdBaseManager::Request(StackInfo& stack) {
    if (status[stack.index]->TryRequestAd()) {
        stack.SetLoading(false);
    } else {
        ++stack.skipped;
    }
}

bool AdBaseManager::AnyWaiting() const {
    return std::ranges::any_of(status,
                               [](const auto& agent) { return agent && agent->IsWaitingOperation(); });
}

void AdBaseManager::StartHandlerIntervals() {
    if (!check_intervals_loop)
        check_intervals_loop = CallEvery(update_stack_interval, {this, &AdBaseManager::HandleIntervals});
}

void AdBaseManager::TryStopHandlerIntervals() {
    if (!AdsSettings::forcePrepareAllNetworksMode() && !AnyWaiting()) Cancel(check_intervals_loop);
}

void AdBaseManager::HandleIntervals() {
    TryStopHandlerIntervals();
    bool changed = false;
    for (const auto& agent : status) {
        if (agent && agent->IsWaitingOperation() && agent->CheckState(engine::Time::Now())) changed = true;
    }
    if (changed || AdsSettings::forcePrepareAllNetworksMode()) UpdateStack();
}

}  // namespace ZUB::ADS
