#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// One scene of the build.
struct SceneEntry {
    std::string name;
    /// Makes the scene's document from something else, such as a level file. A `DataError` in such a scene
    /// is logged and refuses the load. Without this the document is "scenes/NAME.json", and an error in it
    /// (a `BuildError`) ends the launch.
    std::function<Document()> make = nullptr;
};

/// What makes the engine this game.
struct GameDefinition {
    std::string productName;
    std::string identifier;
    std::string version;

    ComponentRegistry components;
    /// The launch loads the first.
    std::vector<SceneEntry> scenes;

    /// Start-up hooks. One that throws is logged, and the others still run.
    std::vector<std::function<void()>> beforeFirstScene;
    std::vector<std::function<void()>> afterFirstScene;
};

}  // namespace engine
