#pragma once

#include <map>
#include <string>
#include <vector>

namespace gameplay {

/// The average size that one pool has reached on one level.
struct PoolCache {
    PoolCache(std::string poolName, int poolSize) : poolName(std::move(poolName)), poolSize(poolSize) {}

    /// Takes one more observation into the average, rounding down.
    void UpdateSize(int newSizeValue);

    std::string poolName;
    int poolSize;
    int updatesCount = 1;
};

/// The pool sizes of each level, in memory.
class PoolManagerCache {
public:
    /// Null for a level that has none.
    const std::vector<PoolCache>* GetPoolCache(const std::string& levelId) const;
    bool IsEmpty() const { return poolsCache.empty(); }
    bool ContainsLevel(const std::string& levelId) const { return poolsCache.contains(levelId); }
    void UpdateCache(const std::string& levelId, std::vector<PoolCache> poolCache);

private:
    std::map<std::string, std::vector<PoolCache>> poolsCache;
};

}  // namespace gameplay
