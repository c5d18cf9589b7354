#include "ads/waterfall/MediationManager.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "ads/waterfall/BannerManager.h"
#include "ads/waterfall/FullScreenManagers.h"
#include "engine/core/Enum.h"
#include "engine/core/Service.h"
#include "engine/device/Preferences.h"

namespace ZUB::ADS {
namespace {

using Networks = std::map<std::string, std::shared_ptr<NetworkWrapper>>;

struct Waterfalls {
    template <class Manager>
    void Replace(Manager*& current, std::span<const int> order, const AdBaseManager::Entries& entries) {
        auto next = std::make_unique<Manager>();
        next->Init(order, entries, current);
        current = next.get();
        all.push_back(std::move(next));
    }

    /// The replaced ones too: an ad of theirs may still be on screen.
    std::vector<std::unique_ptr<AdBaseManager>> all;
    BannerManager* banner_manager = nullptr;
    InterstitialManager* interstitial_manager = nullptr;
    RewardedManager* rewarded_manager = nullptr;
    Networks networks;
};

Waterfalls& State() { return engine::Service<Waterfalls>(); }

std::string Creating(const std::string& name) { return "Create [" + name + "] "; }

std::shared_ptr<NetworkWrapper> Unusable(const MediationInfo& entry, std::string reason) {
    return std::make_shared<NetworkWrapper>(entry, std::move(reason));
}

std::shared_ptr<NetworkWrapper> NewNetwork(MediationInfo& entry, const AdsProviderNetAttribute& served) {
    const std::string creating = Creating(entry.identifier());
    if (!entry.settings) {
        AdsManager::LogWarning(creating + "are not ready and have settings is Null");
        return Unusable(entry, "Not ready and have settings is Null");
    }
    if (!served.Create) {
        AdsManager::Log(Creating(entry.net) + "provider class or method Create() are not found");
        return Unusable(entry, "mediation SDK not found");
    }
    try {
        if (IAdProvider* provider = served.Create()) {
            provider->PrepareSettings(entry);
            return std::make_shared<NetworkWrapper>(*provider, entry);
        }
        AdsManager::LogWarning(creating + "returned null");
        return Unusable(entry, "Create instance returned NULL");
    } catch (const std::exception& failure) {
        AdsManager::LogException(failure, creating + "canceled");
        return Unusable(entry, failure.what());
    }
}

std::shared_ptr<NetworkWrapper> NetworkFor(MediationInfo& entry, const AdsProviderNetAttribute& served) {
    if (entry.IsBlocked()) {
        AdsManager::Log(Creating(entry.identifier()) + NetworkWrapper::Blocked);
        return Unusable(entry, NetworkWrapper::Blocked);
    }
    const auto previous = State().networks.find(entry.net);
    if (previous == State().networks.end()) return NewNetwork(entry, served);
    if (!entry.arguments().empty()) previous->second->info.settings = entry.settings;
    AdsManager::Log(Creating(entry.identifier()) + "already");
    return previous->second;
}

void PrepareFurtherEntry(const NetworkWrapper& network, MediationInfo& entry) {
    try {
        if (network.provider) network.provider->PrepareSettings(entry);
    } catch (const std::exception& failure) {
        AdsManager::LogException(failure, Creating(entry.identifier()) + "skipped");
    }
}

Networks BuildNetworks(std::vector<MediationInfo>& entries) {
    Networks networks;
    if (entries.empty()) return networks;
    const auto served = AdProviders::FindNetworkTypes(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MediationInfo& entry = entries[i];
        if (entry.IsEmpty()) {
            AdsManager::LogWarning(Creating(fmt::format("index {}", i)) + "are empty info");
        } else if (networks.contains(entry.net)) {
            PrepareFurtherEntry(*networks[entry.net], entry);
        } else {
            networks[entry.net] = NetworkFor(entry, served[i]);
        }
    }
    return networks;
}

}  // namespace

void MediationManager::LoadProvidersInfo() { AdsSettings::Load(&CreateOrUpdateProviders); }

void MediationManager::CreateOrUpdateProviders(const AdsSettingsData& settings) {
    AdsSettingsData& record = AdsSettings::settings() = settings;
    Waterfalls& state = State();
    state.networks = BuildNetworks(record.providers);

    AdBaseManager::Entries entries;
    for (const MediationInfo& entry : record.providers)
        entries.push_back(std::make_shared<MediationInfo>(entry));
    state.Replace(state.banner_manager, record.Banner, entries);
    state.Replace(state.interstitial_manager, record.Interstitial, entries);
    state.Replace(state.rewarded_manager, record.Rewarded, entries);

    AdsManager::Log("Initializing permitting status");
    AdsInterop::RefreshAdTypesStatus();
}

AdBaseManager* MediationManager::GetManager(AdType type) {
    switch (type) {
        case AdType::Small: return State().banner_manager;
        case AdType::Interstitial: return State().interstitial_manager;
        case AdType::Rewarded: return State().rewarded_manager;
        default: return nullptr;
    }
}

void MediationManager::CallUpdateManagers() {
    for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded}) {
        if (AdBaseManager* manager = GetManager(type)) manager->UpdateStack();
    }
}

NetworkWrapper* MediationManager::FindProvider(const std::string& network) {
    const auto found = State().networks.find(network);
    return found == State().networks.end() ? nullptr : found->second.get();
}

std::string MediationManager::LastShownKey(AdType type) {
    return fmt::format("lastadsinfoshowmediation{}", engine::EnumName(type));
}

std::string MediationManager::GetInfoLastActiveAd(AdType type) {
    return engine::Preferences::GetString(LastShownKey(type));
}

AdStatusList MediationManager::GetAdMediationStatus(AdType type) {
    const AdBaseManager* manager = GetManager(type);
    return manager ? AdStatusList(manager->status.begin(), manager->status.end()) : AdStatusList();
}

AdOrder MediationManager::GetAdMediationOrder(AdType type) {
    const AdBaseManager* manager = GetManager(type);
    return manager ? AdOrder(manager->mediationInfos.begin(), manager->mediationInfos.end()) : AdOrder();
}

bool MediationManager::ShowAd(AdType type, std::string_view network) {
    return GetManager(type) && GetManager(type)->Show(std::string(network));
}

bool MediationManager::HideAd(AdType type) { return GetManager(type) && GetManager(type)->Hide(); }

bool MediationManager::IsAdLoaded(AdType type) { return GetManager(type) && GetManager(type)->IsReady(); }

bool MediationManager::IsEnabled(AdType type) { return GetManager(type) && GetManager(type)->IsEnabled(); }

void MediationManager::SetEnabled(AdType type, bool enabled) {
    AdBaseManager* manager = GetManager(type);
    if (!manager) return;
    if (!enabled) {
        manager->OnDisable("");
    } else if (AdsSettings::Remote::IsAdTypeEnabled(type, true)) {
        manager->OnEnable();
    } else {
        manager->OnDisable("Ad type disabled by RemoteSettings");
    }
}

}  // namespace ZUB::ADS
