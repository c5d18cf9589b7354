#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "playtest/Fingers.h"

namespace engine {
class Object;
}

namespace gameplay {
class Vehicle2D;
}

namespace playtest {

enum class Driving {
    /// Holds the gas and nothing else, as a three-year-old does.
    Gas,
    /// Also tilts to land well, springs for what hangs over the road, and backs out when stuck. It knows no
    /// level.
    Careful,
};

/// Looks at the road as a player would, and works the on-screen controls of the running level, a frame at a
/// time.
class CarefulDriver {
public:
    explicit CarefulDriver(Fingers& fingers);

    /// Before each frame of the drive.
    void Steer();

private:
    /// Letting go of one of a pair cancels the other too, so that comes first.
    void Choose(std::initializer_list<const char*> pair, std::string_view wanted);
    /// To the nearest prop ahead that hangs above the driver's head, but within a spring of it.
    std::optional<float> DistanceToPrize() const;
    /// Degrees by which the nose will be too high for the ground that the truck is heading for.
    float LeanAgainstLanding() const;

    static constexpr double SpringAfterSeconds = 2;
    static constexpr double BackFromSeconds = 4;
    static constexpr double BackUntilSeconds = 6.5;
    static constexpr double RetrySeconds = 12;
    static constexpr double SpringRestSeconds = 2.1;
    static constexpr float SpringLead = 0.8F;
    static constexpr float SpringLeadSeconds = 0.16F;
    static constexpr float ToleratedLean = 28;

    Fingers& fingers;
    const gameplay::Vehicle2D& truck;
    const engine::Object& head;
    float farthest = 0;
    double lastProgress;
    double springReady = 0;
};

/// Starts a level as the map would, locked or not, and waits until it is uncovered.
void StartLevel(Session& session, int number, const std::string& truck);

/// By the on-screen controls alone, until the run has ended and its table has settled.
void Drive(Session& session, Fingers& fingers, Driving style);

/// Turns the truck on its roof, once the countdown is over.
void Flip(Session& session);

}  // namespace playtest
