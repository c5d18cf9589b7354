#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The frame clock, in seconds since the launch. Every reading stands still within a frame.
class Time {
public:
    /// Game time between two physics steps.
    static constexpr float FixedStep = 1.0F / 60;

    /// Game time: it follows the time scale, and a stalled frame counts as a tenth of a second at most.
    static double Now();
    static float Delta();

    /// Real time: it goes on while the game is paused.
    static double Real();
    static float RealDelta();

    static float Scale();
    static void SetScale(float scale);

    static std::int64_t Frame();

    /// How far the frame lies between the last physics step (0) and the next (1).
    static float StepFraction();

    /// The date and time of day: the device's, or the launch options' clock plus `Real()`.
    static std::chrono::system_clock::time_point Wall();

private:
    friend class Application;

    static void Advance(double realSeconds);
    static bool TakeFixedStep();
};

}  // namespace engine
