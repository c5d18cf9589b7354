#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace gameplay {

/// Ready-made copies of one template. A copy is free while it is not active: switch it off to give it back.
class Pool {
public:
    Pool() = default;
    Pool(std::string poolName, engine::Template newObjectToPool, int newPoolSize, bool willGrowCheck);

    void Describe(engine::Fields& fields);

    void InitializePool();
    /// Makes or destroys copies until there are `poolSize`. The newest go first, even if they are in use.
    void ReloadPool();

    engine::Object& AddObjectToPool(bool activateObject = false);
    engine::Object& AddObjectToPool(engine::Vec3 position, bool activateObject = true);

    /// The first free copy, or a new one if the pool may grow; else null. It stays free until it is
    /// activated.
    engine::Object* GetPooledObject(bool activateObject = false);
    engine::Object* GetPooledObject(engine::Vec3 position, bool activateObject = true);

    /// The results of that many `GetPooledObject` calls.
    std::vector<engine::Object*> GetPooledObjects(std::size_t needObjectsCount, bool activateObject = false);
    std::vector<engine::Object*> GetPooledObjects(std::size_t needObjectsCount, engine::Vec3 position,
                                                  bool activateObject = true);

    std::string name;
    engine::Template objectToPool;
    int poolSize = 10;
    bool willGrow = true;
    /// Oldest first.
    std::vector<engine::Ref<engine::Object>> pooledObjects;
    /// Without one, the copies go under the manager's container.
    engine::Ref<engine::Object> parent;

private:
    friend class PoolManager;

    engine::Object& AddCopyUnder(engine::Object* holder);
};

}  // namespace gameplay
