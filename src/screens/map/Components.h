#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace screens {

/// The components of the garage and of the map, which share their truck cards.
void RegisterGarageAndMap(engine::ComponentRegistry& registry);

}  // namespace screens
