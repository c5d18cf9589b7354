#pragma once

#include <string_view>

#include "engine/assets/Value.h"

namespace gameplay {

/// Reads "levels/NAME.tmj", a Tiled map, and makes the scene for it: the level template, with the map's
/// world, ground, markers, props and scenery. See docs/levels.md. Throws `engine::DataError`.
engine::Document MakeLevelScene(std::string_view name);

}  // namespace gameplay
