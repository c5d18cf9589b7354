#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdStatus.h"
#include "ads/settings/MediationInfo.h"
#include "framework/hubs/AdsInterop.h"

namespace ZUB::ADS {

/// One slot per entry of the order; empty while an entry has not been reached.
using AdStatusList = std::vector<std::shared_ptr<IAdStatus>>;
using AdOrder = std::vector<std::shared_ptr<IMediationInfo>>;

/// An ad back-end that can also say how its mediation is doing.
class IAdsInternalManager : public IAdsManager {
public:
    /// The entry that served the last ad shown.
    virtual std::string GetInfoLastActiveAd(AdType type) = 0;
    virtual AdStatusList GetAdMediationStatus(AdType type) = 0;
    virtual AdOrder GetAdMediationOrder(AdType type) = 0;
};

}  // namespace ZUB::ADS
