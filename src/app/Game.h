#pragma once

#include <memory>

#include "engine/core/GameDefinition.h"

namespace app {

/// Bumpy Trucks: its components, scenes and start-up hooks.
std::shared_ptr<engine::GameDefinition> DefineGame();

}  // namespace app
