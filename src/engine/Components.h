#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Lets scene data name this layer's components.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine
