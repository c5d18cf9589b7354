#pragma once

#include <random>

#include "playtest/Session.h"

namespace playtest {

/// Random taps, drags, keys and trips to the background. Fails when the game stays covered, or paused with
/// nothing to lift the pause.
void RunMonkey(Session& session, std::mt19937_64& random, double seconds);

}  // namespace playtest
