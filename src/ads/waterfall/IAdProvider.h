#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/settings/MediationInfo.h"

namespace ZUB::ADS {

class AdAgent;
class AdBannerAgent;

/// Where a provider reports, from any thread.
class IAdProviderListener {
public:
    virtual ~IAdProviderListener() = default;
    virtual void OnInitialized(bool success, const std::string& message) = 0;
    virtual void OnInitializeDone() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;
};

/// One ad network. A provider lives as long as the launch.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual void PrepareSettings(IMediationInfo& info) = 0;
    virtual void InitMain(std::shared_ptr<IAdProviderListener> listener) = 0;
    virtual std::shared_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) = 0;
    virtual std::shared_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) = 0;
    virtual std::shared_ptr<AdAgent> InitRewarded(const IMediationInfo& info) = 0;
};

/// Says that a provider class serves a network.
struct AdsProviderNetAttribute {
    std::string network;
    std::function<IAdProvider*()> Create;
    /// Carried for providers that ask for it; the waterfall makes one provider per network either way.
    bool singleton = false;
};

/// The provider classes that this build knows.
class AdProviders {
public:
    static void Register(AdsProviderNetAttribute record);
    /// For each entry, the record of the class that serves its network, or an empty one.
    static std::vector<AdsProviderNetAttribute> FindNetworkTypes(std::span<const MediationInfo> filter);
};

}  // namespace ZUB::ADS
