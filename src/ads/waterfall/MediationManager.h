#pragma once

#include "ads/IAdsInternalManager.h"
#include "ads/settings/AdsSettingsData.h"
#include "ads/waterfall/NetworkWrapper.h"

namespace ZUB::ADS {

/// The ad back-end everywhere but on Android: a waterfall per ad type, over a registry of networks.
class MediationManager final : public IAdsInternalManager {
public:
    static void LoadProvidersInfo();
    /// Puts the record in force. Networks and agents that it names again carry on as they are.
    static void CreateOrUpdateProviders(const AdsSettingsData& settings);
    /// Null for a type without a waterfall, and until the settings have arrived.
    static AdBaseManager* GetManager(AdType type);
    static void CallUpdateManagers();
    static NetworkWrapper* FindProvider(const std::string& network);
    /// The preference that names the entry last shown.
    static std::string LastShownKey(AdType type);

    std::string GetInfoLastActiveAd(AdType type) override;
    AdStatusList GetAdMediationStatus(AdType type) override;
    AdOrder GetAdMediationOrder(AdType type) override;
    bool ShowAd(AdType type, std::string_view network) override;
    bool HideAd(AdType type) override;
    bool IsAdLoaded(AdType type) override;
    bool IsEnabled(AdType type) override;
    void SetEnabled(AdType type, bool enabled) override;
    /// No effect: the waterfall's networks are not told of a change of the mute.
    void SetMutedAdSounds(bool /*muted*/) override {}
};

}  // namespace ZUB::ADS
