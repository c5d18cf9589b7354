#pragma once

#include "ads/waterfall/AdBannerAgent.h"
#include "ads/waterfall/AdBaseManager.h"

namespace ZUB::ADS {

/// The banner's waterfall: it loads for one place and size, and keeps the first loaded entry on screen.
class BannerManager final : public AdBaseManager {
public:
    BannerManager() : AdBaseManager(AdType::Small) {}
    void Init(std::span<const int> settings, const Entries& all_providers, BannerManager* source);

    /// Whether a banner is on screen now. If not, one comes as soon as it has loaded.
    bool Show(const std::string& network) override;
    bool Show() override;
    bool Hide() override;
    AdPosition GetPosition() const override { return position; }
    AdSize GetSize() const override { return size; }
    void BeforeRequest(int index) override;
    void OnLoaded(AdAgent& handler) override;
    void OnFailedToLoad(AdAgent& handler) override;
    void RefreshBannerAd(AdPosition ad_pos, AdSize ad_size);

private:
    void UpdateStatus(StackInfo& stack) override;
    bool IsReady(int index) override;
    void UpdateVisible();
    /// Leaves a banner its minimum time on screen first.
    void DelayedUpdateVisible();
    void ShowLoaded();
    void CancelDelayedUpdateVisible();
    /// Sets `active_index`, and hides the previous banner unless it stays.
    void Choose(int previous);
    /// Takes the banner off the screen and forgets it.
    void DropShown();
    AdBannerAgent* BannerAt(int index) const;
    bool Fits(const AdBannerAgent& agent) const {
        return agent.loadedPosition == position && agent.loadedSize == size;
    }

    AdPosition position = AdPosition::Bottom_Centered;
    AdSize size = AdSize::Standard_banner_320x50;
    bool visible = false;
    /// Game time of the last switch to another banner.
    double last_shown_timestamp = 0;
    engine::RoutineHandle update_visible_delayed;
    std::string target_network;
};

}  // namespace ZUB::ADS
