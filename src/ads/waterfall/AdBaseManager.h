#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/waterfall/AdAgent.h"
#include "ads/waterfall/StackInfo.h"
#include "engine/scene/Routine.h"

namespace ZUB::ADS {

class IAdProvider;

/// The waterfall of one ad type: which entries load, how many at once, and which one is shown. Only entries
/// at or above the target level load; it starts at the highest level and steps down.
class AdBaseManager : public engine::Tracked {
public:
    static constexpr int NoEntry = -1;
    using Entries = std::vector<std::shared_ptr<MediationInfo>>;

    /// Picks the entries that `settings` names. Takes over the agents and the shown entry of `source`, which
    /// from then on only sees an ad of its own to its close.
    void Init(std::span<const int> settings, const Entries& all_providers, AdBaseManager* source);

    int IndexOf(const MediationInfo& info) const;
    bool IsEnabled() const { return enabled; }
    void OnEnable();
    void OnDisable(const std::string& message);
    /// One step of the waterfall.
    void UpdateStack();

    bool IsReady();
    bool IsShown(const AdAgent& handler) const { return handler.index == active_index; }
    /// From any network when none is named.
    virtual bool Show(const std::string& network);
    virtual bool Show() { return Show({}); }
    virtual bool Hide() { return false; }
    virtual AdPosition GetPosition() const { return AdPosition::Undefined; }
    virtual AdSize GetSize() const { return {}; }

    // For the agents.
    virtual float GetRequestInterval() const;
    virtual void BeforeRequest(int index);
    virtual void OnLoaded(AdAgent& handler);
    virtual void OnFailedToLoad(AdAgent& handler);
    void OnShown(AdAgent& handler);
    void OnClick(AdAgent& handler);
    virtual void OnCompleted(AdAgent& handler);
    virtual void OnClosed(AdAgent& handler);
    void Log(const std::string& message, int index = NoEntry) const;
    void Warning(const std::string& message, int index = NoEntry) const;
    void Exception(const std::exception& failure, int index) const;

    const AdType type;
    Entries mediationInfos;
    /// One agent per entry; empty until a pass reaches it.
    std::vector<std::shared_ptr<AdAgent>> status;
    /// The busy networks, each with the agent that holds it, or null while it initializes.
    std::map<std::string, const AdAgent*> requesting;

protected:
    explicit AdBaseManager(AdType type) : type(type) {}

    /// Counts the candidate into the pass, and starts its load if it needs one.
    virtual void UpdateStatus(StackInfo& stack);
    virtual bool IsReady(int index);
    void Request(StackInfo& stack);
    void SafeDisposeAd(int index);
    /// Benches an agent that has thrown.
    void SetAside(int index, const std::exception& failure, const std::string& prefix = {});
    void StartHandlerIntervals();

    /// The entry on screen.
    int active_index = NoEntry;

private:
    /// Nothing when a newer pass, or switching off, has overtaken it.
    std::optional<StackInfo> UpdateStackInfo(bool fromBelow, int startVersion);
    void StartEntry(StackInfo& stack);
    void CreateAgent(StackInfo& stack, IAdProvider& provider);
    void Attach(int index, std::shared_ptr<AdAgent> agent);
    void UpdateNextFrame();
    bool AnyReady();
    bool AnyWaiting() const;
    void TryStopHandlerIntervals();
    void HandleIntervals();
    void Report(const AdAgent& handler, const std::string& line, const std::string& action) const;
    void AnalyticsLog(const std::string& action, int index, int responseSeconds = -1) const;
    std::string EntryTag(int index) const;

    int update_stack_version = 0;
    int target_level = 0;
    int minimum_level = 0;
    bool enabled = false;
    bool replaced = false;
    /// The repeating state check, or the one re-run after the target level was lowered.
    engine::RoutineHandle check_intervals_loop;
    engine::RoutineHandle wait_network_reachable;
};

}  // namespace ZUB::ADS
