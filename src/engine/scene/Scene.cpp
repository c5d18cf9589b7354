/*
 * Loads, swaps and unloads scenes, and searches the objects in them. Load builds a scene at once
 * but leaves it asleep in a queued change, and Unload queues the scene that is to go. ApplyChanges
 * later carries out the queue in order, waking arrivals through Open and taking scenes down
 * through Empty. The persistent scene stays outside the loaded list, so it survives a single load
 * and serves as the active scene when no other is left.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectData.h"
#include "engine/scene/SceneList.h"

namespace engine {
namespace {

/// A load that has been built only waits for the next frame.
constexpr float BuiltProgress = 0.9F;

const std::vector<SceneEntry>& BuildScenes() { return Application::Current().Game().scenes; }

}  // namespace

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {
    // `top` points back at its scene, so a scene must stay at one address for life.
    top.topOf = this;
}

SceneList::SceneList() { Open(persistent); }

void SceneList::Open(Scene& scene) {
    scene.top.activeInHierarchy = true;
    Lifecycle::RefreshActive(scene.Roots());
}

void SceneList::Empty(Scene& scene) {
    // Everything is disabled before anything is destroyed, and what is made meanwhile never wakes.
    scene.top.activeInHierarchy = false;
    Lifecycle::RefreshActive(scene.Roots());
    while (!scene.Roots().empty()) scene.Roots().back()->DestroyNow();
}

void SceneList::Remove(const Scene* scene) {
    const auto found = std::ranges::find(loaded, scene, &std::unique_ptr<Scene>::get);
    // An earlier change in the queue may already have removed the scene. The pointer is only
    // compared until it is found, so a stale one does no harm here.
    if (found == loaded.end()) return;
    Empty(**found);
    if (active == scene) active = &persistent;
    // Searches again, because components shut down by Empty may have added a scene and made
    // `found` invalid.
    std::erase_if(loaded, [=](const auto& other) { return other.get() == scene; });
}

void SceneList::Arrive(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    // A copy, since the scene that owns the name may be destroyed below.
    const std::string last = active->Name();
    Scene& arrived = *scene;
    if (mode == LoadSceneMode::Single) {
        while (!loaded.empty()) Remove(loaded.back().get());
        // Set before Open, so that objects made while the scene wakes are placed in it and not in
        // the persistent one.
        active = &arrived;
        loadTime = Time::Now();
    }
    loaded.push_back(std::move(scene));
    Open(arrived);
    if (mode == LoadSceneMode::Single) Guarded([&] { onActiveSceneChanged.Invoke(last, arrived.Name()); });
}

void SceneList::ApplyChanges() {
    if (changes.empty()) return;
    // Takes the queue away first. Requests made by waking or dying components go into a fresh one
    // and wait for the next call.
    for (Change& change : std::exchange(changes, {})) {
        if (change.arriving) {
            Arrive(std::move(change.arriving), change.mode);
        } else {
            Remove(change.leaving);
        }
        *change.operation = {.progress = 1, .isDone = true};
    }
}

void SceneList::DestroyEverything() {
    while (!loaded.empty()) Remove(loaded.back().get());
    Empty(persistent);
    // Scenes that were built but had not arrived are dropped without waking, and their operations
    // never become done.
    changes.clear();
}

Scene& SceneDirector::Active() { return *Service<SceneList>().active; }

bool SceneDirector::IsInBuild(std::string_view name) {
    return std::ranges::find(BuildScenes(), name, &SceneEntry::name) != BuildScenes().end();
}

bool SceneDirector::IsLoading() {
    return std::ranges::any_of(Service<SceneList>().changes,
                               [](const auto& change) { return !change.leaving; });
}

double SceneDirector::SecondsSinceLoad() { return Time::Now() - Service<SceneList>().loadTime; }

std::shared_ptr<const SceneOperation> SceneDirector::Load(std::string_view name, LoadSceneMode mode) {
    const auto entry = std::ranges::find(BuildScenes(), name, &SceneEntry::name);
    if (entry == BuildScenes().end()) return nullptr;

    auto scene = std::make_unique<Scene>(entry->name, static_cast<int>(entry - BuildScenes().begin()));
    try {
        ObjectBuilder::Build(entry->make ? entry->make() : Resources::Load("scenes/" + entry->name + ".json"),
                             *scene);
    } catch (const DataError& failure) {
        // A bad scene file throws, while a bad document from `make` is logged and answered with
        // null. Nothing has been queued yet in either case, so the current scenes stay as they
        // are.
        if (!entry->make) throw BuildError(failure.what());
        Log::Error("\"" + entry->name + "\" is refused: " + failure.what());
        return nullptr;
    }

    auto& change = Service<SceneList>().changes.emplace_back();
    change.arriving = std::move(scene);
    change.mode = mode;
    change.operation->progress = BuiltProgress;
    return change.operation;
}

std::shared_ptr<const SceneOperation> SceneDirector::Unload(std::string_view name) {
    auto& list = Service<SceneList>();
    const auto found = std::ranges::find(list.loaded, name, &Scene::Name);
    // With fewer than two loaded scenes there would be none to take over as active.
    if (found == list.loaded.end() || list.loaded.size() < 2) return nullptr;

    const Scene* leaving = found->get();
    auto& change = list.changes.emplace_back();
    change.leaving = leaving;
    // Copied because a handler below may queue another change, which can move the vector and leave
    // `change` dangling.
    const auto operation = change.operation;
    if (list.active == leaving) {
        const std::size_t newest = list.loaded.size() - 1;
        // With A, B and C loaded, `newest` is 2: if C leaves, B at index 1 takes over, and if A or
        // B leaves, C does. The leaving scene itself stays loaded until ApplyChanges.
        list.active = list.loaded[list.loaded[newest].get() == leaving ? newest - 1 : newest].get();
        Guarded([&] { list.onActiveSceneChanged.Invoke(leaving->Name(), list.active->Name()); });
    }
    return operation;
}

// Joins the list at once instead of through the queue, as it has no objects to wake. The active
// scene stays the same.
Scene& SceneDirector::CreateEmpty(std::string name) {
    Scene& scene = *Service<SceneList>().loaded.emplace_back(std::make_unique<Scene>(std::move(name), -1));
    SceneList::Open(scene);
    return scene;
}

Event<const std::string&, const std::string&>& SceneDirector::OnActiveSceneChanged() {
    return Service<SceneList>().onActiveSceneChanged;
}

std::vector<Object*> SceneDirector::AllRoots() {
    const auto& list = Service<SceneList>();
    // A copy, so the caller can go through it while scenes change, though the objects themselves
    // may be destroyed meanwhile.
    std::vector<Object*> roots = list.persistent.Roots();
    for (const auto& scene : list.loaded)
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

Object* SceneDirector::FindActive(const std::function<bool(const Object&)>& matches) {
    Object* found = nullptr;
    for (Object* root : AllRoots()) {
        root->ForEachInTree([&](Object& object) {
            // The walk goes on after a match, so `found` is tested first to keep the earliest one
            // and spare further calls to `matches`.
            if (!found && object.IsActiveInHierarchy() && matches(object)) found = &object;
        });
    }
    return found;
}

Object* SceneDirector::FindByName(std::string_view name) {
    return FindActive([=](const Object& object) { return object.name == name; });
}

}  // namespace engine
