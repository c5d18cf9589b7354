#pragma once

#include "playtest/Fingers.h"

namespace playtest {

enum class Driving {
    /// Holds the gas and nothing else, as a three-year-old does.
    Gas,
    /// Also tilts to land well, springs for what hangs over the road, and backs out when stuck. It knows no
    /// level.
    Careful,
};

/// Starts a level as the map would, locked or not, and waits until it is uncovered.
void StartLevel(Session& session, int number, const std::string& truck);

/// By the on-screen controls alone, until the run has ended and its table has settled.
void Drive(Session& session, Fingers& fingers, Driving style);

/// Turns the truck on its roof, once the countdown is over.
void Flip(Session& session);

}  // namespace playtest
