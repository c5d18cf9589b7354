/*
 * Passes a component's requests on to the services that carry them out, Lifecycle for switching
 * and destruction and Routines for routines, and keeps the table that makes components by name.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before Awake the switch is merely stored; Refresh reads it when the object becomes active.
    if (awake) Lifecycle::Refresh(*this);
}

void Component::Destroy() { Service<Lifecycle>().DestroyLater(*this); }
void Component::DestroyNow() { Service<Lifecycle>().DestroyNow(*this); }

RoutineHandle Component::StartRoutine(const Routine& routine) {
    if (dying || !owner->IsActiveInHierarchy()) {
        Log::Error(fmt::format("{} cannot start a routine: \"{}\" is not active", TypeName(typeid(*this)),
                               owner->Path()));
        return {};
    }
    // Set before Start, which runs the first step at once, so that a StopAllRoutines in that step
    // is not skipped.
    hasRoutines = true;
    return Service<Routines>().Start(*this, routine);
}

void Component::StopRoutine(const Routine& routine) {
    Service<Routines>().Stop(*this, routine.GetSteps().get());
}

void Component::StopAllRoutines() {
    // The flag spares components without routines the service call; null steps stand for all of
    // the component's routines.
    if (std::exchange(hasRoutines, false)) Service<Routines>().Stop(*this, nullptr);
}

void ComponentRegistry::Add(std::string name, Factory factory) {
    if (factories.contains(name)) throw std::logic_error("the component " + name + " is registered twice");
    factories.emplace(std::move(name), factory);
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

}  // namespace engine
