#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace framework {

/// Lets scene data name this layer's components.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace framework
