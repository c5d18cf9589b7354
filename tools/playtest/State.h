#pragma once

#include <string_view>

#include "engine/assets/Value.h"
#include "playtest/Session.h"

namespace playtest {

/// What the `state` line prints.
engine::Json DescribeState(const Session& session);

/// Whether the state meets a condition such as `run/stars >= 2` or `prefs/Level 3 == null`: a path, one of
/// == != < <= > >=, and a JSON value. What the state lacks counts as null.
bool Holds(const engine::Json& state, std::string_view condition);

/// No scene change is under way and the screen is clear.
bool IsUncovered();

}  // namespace playtest
