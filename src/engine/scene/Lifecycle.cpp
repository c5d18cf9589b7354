/*
 * Turns changes of the active, enabled and dying flags into callbacks. RefreshActive finds the
 * objects that have switched and hands their components to Refresh, which compares the wanted
 * state with the last one. A component that goes live before it has started waits in unstarted
 * until the next tick starts it and enters it in the ticking lists. Destruction runs the last
 * callbacks at once but parks the memory in destroyed until EndFrame, so raw pointers held during
 * a frame stay valid.
 */
#include "engine/scene/Lifecycle.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void Call(Component& component, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (const DataError& failure) {
        ReportFailure(failure);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{} on \"{}\": {}", TypeName(typeid(component)), component.Owner().Path(),
                               failure.what()));
    }
}

int OrderOf(const Component* component) { return component->Order(); }

}  // namespace

void Lifecycle::RefreshActive(const std::vector<Object*>& objects) {
    // All switches first, so that every callback sees the whole new state.
    std::vector<Component*> affected;
    const auto visit = [&](const auto& self, Object& object) -> void {
        const bool active =
            object.active && !object.dying && object.holder && object.holder->activeInHierarchy;
        // An object that keeps its state has a subtree that already agrees with it, so the walk
        // stops.
        if (active == object.activeInHierarchy) return;
        object.activeInHierarchy = active;
        for (const auto& component : object.components) {
            if (!active) component->StopAllRoutines();
            affected.push_back(component.get());
        }
        for (Object* child : object.children) self(self, *child);
    };
    for (Object* object : objects) visit(visit, *object);

    // Stable, so components of equal Order keep the order of the walk, parents first.
    std::ranges::stable_sort(affected, {}, OrderOf);
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    const auto isInPlay = [&] { return !component.dying && component.owner->activeInHierarchy; };
    if (!component.awake && isInPlay()) {
        component.awake = true;
        Call(component, &Component::Awake);
    }

    // Asked again after Awake, which may have destroyed the component or switched its object off.
    const bool live = component.enabled && isInPlay();
    if (live == component.live) return;
    // Stored before the callback, so a nested Refresh compares against the new state and does not
    // repeat the call.
    component.live = live;
    if (live && !component.started) Service<Lifecycle>().unstarted.emplace_back(component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::StartPending() {
    // By index, since Start may add components and grow the list. One that is not live is dropped
    // here, and Refresh queues it again when it next goes live.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->live || component->started) continue;
        component->started = true;
        for (auto& list : ticking) {
            list.insert(std::ranges::upper_bound(list, component->Order(), {}, OrderOf), component);
        }
        Call(*component, &Component::Start);
    }
    unstarted.clear();
}

void Lifecycle::Run(Component::Tick tick, void (Component::*call)()) {
    StartPending();
    std::vector<Component*>& list = ticking[tick];
    bool someDeclined = false;
    // The list keeps its shape during the loop: new components wait in unstarted, and destroyed
    // ones stay with live off.
    for (Component* component : list) {
        if (!component->live) continue;
        Call(*component, call);
        // The default callbacks clear their tick, so a component that overrides Update alone gets
        // one FixedUpdate and one LateUpdate call, then leaves those two lists.
        someDeclined |= !component->ticks[tick];
    }
    if (someDeclined)
        std::erase_if(list, [=](const Component* component) { return !component->ticks[tick]; });
}

void Lifecycle::FixedUpdate() { Run(Component::FixedTick, &Component::FixedUpdate); }
void Lifecycle::Update() { Run(Component::UpdateTick, &Component::Update); }
void Lifecycle::LateUpdate() { Run(Component::LateTick, &Component::LateUpdate); }

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
    for (Object* root : SceneDirector::AllRoots()) {
        for (Component* component : root->GetAllInChildren<Component>()) {
            if (!component->awake || component->dying || !component->owner->activeInHierarchy) continue;
            Guarded([&] { call(*component); });
        }
    }
}

void Lifecycle::DestroyAt(Object& object, double gameTime) { doomedObjects.push_back({object, gameTime}); }
void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::Retire(Component& component) {
    if (component.dying) return;
    // Set first, so Refresh finds the component out of play: it calls OnDisable if it was live,
    // and cannot wake it.
    component.dying = true;
    Refresh(component);
    if (component.awake) Call(component, &Component::OnDestroy);
    component.StopAllRoutines();
}

void Lifecycle::DestroyNow(Object& object) {
    if (object.dying) return;
    object.dying = true;
    // Switches the whole tree off first, so OnDisable reaches its live components by Order before
    // the first OnDestroy.
    RefreshActive({&object});
    for (Component* component : object.GetAllInChildren<Component>()) Retire(*component);

    // Only now, so that the last callbacks could still reach their neighbours.
    object.ForEachInTree([](Object& part) {
        part.dying = true;
        part.Expire();
        for (const auto& component : part.components) component->Expire();
    });
    object.Unlink();
    destroyed.emplace_back(&object);
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.dying) return;
    Retire(component);
    component.Expire();

    auto& siblings = component.owner->components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*slot));
    siblings.erase(slot);
}

void Lifecycle::EndFrame() {
    // By index, as the callbacks may doom more components, which then go in this same pass.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        if (Component* component = doomedComponents[i].Get()) DestroyNow(*component);
    }
    doomedComponents.clear();
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        Object* object = doomedObjects[i].object.Get();
        if (object && doomedObjects[i].time <= Time::Now()) DestroyNow(*object);
    }
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });

    if (destroyed.empty()) return;
    // Must come before the memory goes, as the lists hold raw pointers and dying is read through
    // them.
    for (auto& list : ticking)
        std::erase_if(list, [](const Component* component) { return component->dying; });
    // Taken out of the member first, so that destructors which destroy more add to a fresh list.
    for (auto& gone : std::exchange(destroyed, {})) gone.reset();
}

}  // namespace engine
