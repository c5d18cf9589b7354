#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/effects/Pool.h"
#include "gameplay/effects/PoolCache.h"

namespace gameplay {

/// Fills its scene's pools and hands them out by name.
class PoolManager final : public engine::Component {
public:
    /// A global manager and its copies outlive their scene.
    enum class PoolManagerType { Global, Local };

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Empty when there is no such pool, or no manager. A manager that is not awake yet is filled first.
    static std::shared_ptr<Pool> GetPoolByName(const std::string& poolName);
    /// Makes the scene's manager, if it has one, the one in use.
    static void InitSingletone();
    /// Null without a manager.
    static engine::Object* Container();

    // These need a manager.
    static std::shared_ptr<Pool> AddNewPool(std::string poolName, engine::Template poolObj, int poolSize);
    /// One more inactive copy, under the container whatever the pool's `parent`.
    static engine::Object& AddObjectToPool(Pool& pool);
    static void InitializeCache(const std::string& levelId);
    static void OnCachedLevelComplete();

    /// Pools that are already filled are left as they are.
    void Init();
    void ReloadPools();

    PoolManagerCache cache;

private:
    std::shared_ptr<Pool> Register(Pool configured);

    engine::Ref<engine::Object> objectsContainer;
    /// As the scene configures them, until `Init`.
    std::vector<Pool> pools;
    PoolManagerType poolType = PoolManagerType::Local;
    std::map<std::string, std::shared_ptr<Pool>> poolsDictionary;
    std::string currentCacheId;
};

}  // namespace gameplay
