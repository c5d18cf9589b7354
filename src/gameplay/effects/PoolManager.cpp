/*
 * Holds the manager in use in one service slot, through which the static methods reach it. Awake,
 * or an earlier GetPoolByName, puts a manager there and runs Init, which moves the configured
 * pools into a dictionary of shared ones and fills them. Later requests are looked up there by
 * name.
 */
#include "gameplay/effects/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace gameplay {
namespace {

engine::Ref<PoolManager>& Instance() { return engine::Service<engine::Ref<PoolManager>>(); }

}  // namespace

void PoolManager::Describe(engine::Fields& fields) {
    fields("objectsContainer", objectsContainer);
    fields("pools", pools);
    fields("poolType", poolType);
}

void PoolManager::Awake() {
    // The slot is set before `Init`, because filling a pool without a `parent` asks `Container`
    // for the holder, and that reads the slot.
    Instance() = this;
    Init();
}

void PoolManager::InitSingletone() {
    Instance() = engine::SceneDirector::FindComponent<PoolManager>();
    if (Instance()) Instance()->Init();
}

void PoolManager::Init() {
    const bool isGlobal = poolType == PoolManagerType::Global;
    if (isGlobal) Owner().KeepAcrossScenes();
    if (!objectsContainer) {
        objectsContainer = engine::Object::Create("PooledObjects");
        if (isGlobal) objectsContainer->KeepAcrossScenes();
    }
    // Taking the list out leaves it empty, so a second `Init`, as when `GetPoolByName` came before
    // `Awake`, registers nothing again. The container has to exist by now to receive the copies.
    for (Pool& configured : std::exchange(pools, {})) Register(std::move(configured));
}

std::shared_ptr<Pool> PoolManager::Register(Pool configured) {
    auto pool = std::make_shared<Pool>(std::move(configured));
    pool->InitializePool();
    // A pool of the same name is replaced here, but whoever holds the old one keeps it alive.
    poolsDictionary.insert_or_assign(pool->name, pool);
    return pool;
}

void PoolManager::ReloadPools() {
    for (const auto& [name, pool] : poolsDictionary) pool->ReloadPool();
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(const std::string& poolName) {
    if (!Instance()) InitSingletone();
    if (!Instance() || !Instance()->poolsDictionary.contains(poolName)) return nullptr;
    return Instance()->poolsDictionary.at(poolName);
}

engine::Object* PoolManager::Container() { return Instance() ? Instance()->objectsContainer.Get() : nullptr; }

std::shared_ptr<Pool> PoolManager::AddNewPool(std::string poolName, engine::Template poolObj, int poolSize) {
    // The final `true` lets the pool grow past `poolSize` when no copy is free.
    return Instance()->Register({std::move(poolName), std::move(poolObj), poolSize, true});
}

engine::Object& PoolManager::AddObjectToPool(Pool& pool) { return pool.AddCopyUnder(Container()); }

void PoolManager::InitializeCache(const std::string& levelId) {
    Instance()->currentCacheId = levelId;
    if (Instance()->cache.GetPoolCache(levelId)) {
        Instance()->ReloadPools();
    } else {
        engine::Log::Info("There is no cache");
    }
}

void PoolManager::OnCachedLevelComplete() { Instance()->currentCacheId.clear(); }

}  // namespace gameplay
