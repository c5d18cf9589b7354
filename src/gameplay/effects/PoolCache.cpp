/*
 * Averages the sizes a pool has reached, and stores lists of such averages by level.
 */
#include "gameplay/effects/PoolCache.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace gameplay {

void PoolCache::UpdateSize(int newSizeValue) {
    engine::Log::Info(fmt::format("## updating cache for {} old value: {} new val: {} updates count: {}",
                                  poolName, poolSize, newSizeValue, updatesCount));
    // The old average weighs as much as the observations behind it: 10 after one, then 15, gives
    // 25 / 2 = 12, and a further 20 gives 44 / 3 = 14.
    poolSize = (poolSize * updatesCount + newSizeValue) / (updatesCount + 1);
    ++updatesCount;
    engine::Log::Info(fmt::format("## new size: {} updates count:{}", poolSize, updatesCount));
}

const std::vector<PoolCache>* PoolManagerCache::GetPoolCache(const std::string& levelId) const {
    return ContainsLevel(levelId) ? &poolsCache.at(levelId) : nullptr;
}

void PoolManagerCache::UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache) {
    poolsCache.insert_or_assign(levelId, std::move(poolCache));
}

}  // namespace gameplay
