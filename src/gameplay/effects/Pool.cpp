/*
 * Keeps copies of a template in a list and hands out the ones that are switched off.
 * InitializePool fills the list through ReloadPool, and each request then scans it from the oldest
 * copy on, adding one at the end if none is free and the pool may grow. Copies are made in
 * AddCopyUnder, which leaves them inactive and records them.
 */
#include "gameplay/effects/Pool.h"

#include "engine/core/Log.h"
#include "gameplay/effects/PoolManager.h"

namespace gameplay {

using engine::Object;

Pool::Pool(std::string poolName, engine::Template newObjectToPool, int newPoolSize, bool willGrowCheck)
    : name(std::move(poolName)),
      objectToPool(std::move(newObjectToPool)),
      poolSize(newPoolSize),
      willGrow(willGrowCheck) {}

void Pool::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("objectToPool", objectToPool);
    fields("poolSize", poolSize);
    fields("willGrow", willGrow);
    fields("parent", parent);
}

void Pool::InitializePool() {
    pooledObjects.clear();
    if (!objectToPool) engine::Log::Error("The pool \"" + name + "\" has no template to copy");
    ReloadPool();
}

void Pool::ReloadPool() {
    while (objectToPool && std::ssize(pooledObjects) < poolSize) AddObjectToPool();
    // A negative `poolSize` counts as 0; otherwise the loop would go on with an empty list and
    // call `back()` on it.
    while (std::ssize(pooledObjects) > std::max(poolSize, 0)) {
        if (pooledObjects.back()) pooledObjects.back()->Destroy();
        pooledObjects.pop_back();
    }
}

Object& Pool::AddCopyUnder(Object* holder) {
    Object& copy = objectToPool.Instantiate(holder, [](Object& made) { made.SetActive(false); });
    pooledObjects.emplace_back(copy);
    return copy;
}

Object& Pool::AddObjectToPool(bool activateObject) {
    Object& copy = AddCopyUnder(parent ? parent.Get() : PoolManager::Container());
    copy.SetActive(activateObject);
    return copy;
}

Object& Pool::AddObjectToPool(engine::Vec3 position, bool activateObject) {
    Object& copy = AddObjectToPool();
    // Placed while still inactive, so that it doesn't come on at its old position.
    copy.SetPosition(position);
    copy.SetActive(activateObject);
    return copy;
}

Object* Pool::GetPooledObject(bool activateObject) {
    for (const auto& copy : pooledObjects) {
        // References that have become empty are passed over. A copy that is switched on itself but
        // lies under an inactive parent counts as free.
        if (!copy || copy->IsActiveInHierarchy()) continue;
        copy->SetActive(activateObject);
        return copy.Get();
    }
    // Growing leaves `poolSize` as it is, so a pool of 10 that has grown to 13 loses its last
    // three copies at the next `ReloadPool`.
    return willGrow && objectToPool ? &AddObjectToPool(activateObject) : nullptr;
}

Object* Pool::GetPooledObject(engine::Vec3 position, bool activateObject) {
    Object* copy = GetPooledObject();
    if (!copy) return nullptr;
    copy->SetPosition(position);
    copy->SetActive(activateObject);
    return copy;
}

// The result has `needObjectsCount` entries in any case; those the pool could not supply are null.
std::vector<Object*> Pool::GetPooledObjects(std::size_t needObjectsCount, bool activateObject) {
    std::vector<Object*> copies(needObjectsCount);
    for (Object*& copy : copies) copy = GetPooledObject(activateObject);
    return copies;
}

std::vector<Object*> Pool::GetPooledObjects(std::size_t needObjectsCount, engine::Vec3 position,
                                            bool activateObject) {
    std::vector<Object*> copies(needObjectsCount);
    for (Object*& copy : copies) copy = GetPooledObject(position, activateObject);
    return copies;
}

}  // namespace gameplay
