#pragma once

#include <string_view>

#include "engine/assets/Value.h"
#include "playtest/Session.h"

namespace playtest {

/// What the `state` line prints. The layout takes long to work out, and is left out unless asked for.
engine::Json DescribeState(const Session& session, bool withLayout = true);

/// The state as far as a condition reads it: with the layout only when the condition's path starts there.
engine::Json StateFor(const Session& session, std::string_view condition);

/// Whether the state meets a condition such as `run/stars >= 2` or `prefs/Level 3 == null`: a path, one of
/// == != < <= > >=, and a JSON value. What the state lacks counts as null.
bool Holds(const engine::Json& state, std::string_view condition);

/// No scene change is under way and the screen is clear.
bool IsUncovered();

}  // namespace playtest
