/*
 * Declares the call that adds the prop components to a registry.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace gameplay {

void RegisterProps(engine::ComponentRegistry& registry);

}  // namespace gameplay
