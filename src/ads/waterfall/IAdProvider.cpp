/*
 * Keeps the list of known ad networks, which starts with the dummy ones, and looks them up by
 * name.
 */
#include "ads/waterfall/IAdProvider.h"

#include "ads/AdsManager.h"
#include "ads/waterfall/DummyProvider.h"
#include "engine/core/Service.h"

namespace ZUB::ADS {
namespace {

struct KnownProviders {
    std::vector<AdsProviderNetAttribute> records = DummyProvider::Networks();
};

}  // namespace

void AdProviders::Register(AdsProviderNetAttribute record) {
    engine::Service<KnownProviders>().records.push_back(std::move(record));
}

// The result runs parallel to `filter`: an unknown network leaves a default record in its place.
// If two records share a name, the one registered later wins.
std::vector<AdsProviderNetAttribute> AdProviders::FindNetworkTypes(std::span<const MediationInfo> filter) {
    if (filter.empty()) AdsManager::LogWarning("Find Providers skiped with empty arguments");
    std::vector<AdsProviderNetAttribute> result(filter.size());
    for (const AdsProviderNetAttribute& record : engine::Service<KnownProviders>().records) {
        for (std::size_t i = 0; i < filter.size(); ++i) {
            if (filter[i].net == record.network) result[i] = record;
        }
    }
    return result;
}

}  // namespace ZUB::ADS
