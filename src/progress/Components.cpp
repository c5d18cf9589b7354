/*
 * Enters two component classes in the engine's registry, each under a name equal to its class
 * name.
 */
#include "progress/Components.h"

#include "progress/LevelTesterOption.h"
#include "progress/SaveAndLoadProgress.h"

namespace progress {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<LevelsController>("LevelsController");
    registry.Add<LevelTesterOption>("LevelTesterOption");
}

}  // namespace progress
