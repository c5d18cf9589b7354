/*
 * Keeps the application's clocks in one service. Advancing a frame adds capped, scaled seconds to
 * game time and to a store from which each successful fixed step takes a sixtieth; the remainder
 * gives the step fraction. Real time is neither capped nor scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {
namespace {

/// A stall counts as no more than this, so that the game never catches up in a burst.
constexpr double LongestFrame = 0.1;
constexpr double StepSeconds = 1.0 / 60;
/// Keeps rounding from moving a step into the next frame.
constexpr double Slack = 1e-7;

static_assert(static_cast<float>(StepSeconds) == Time::FixedStep);

struct Clock {
    double now = 0;
    double real = 0;
    // Game seconds not yet taken as fixed steps; the slack can leave it just below zero.
    double unstepped = 0;
    float delta = Time::FixedStep;
    float realDelta = Time::FixedStep;
    float scale = 1;
    std::int64_t frame = 0;
};

}  // namespace

double Time::Now() { return Service<Clock>().now; }
float Time::Delta() { return Service<Clock>().delta; }
double Time::Real() { return Service<Clock>().real; }
float Time::RealDelta() { return Service<Clock>().realDelta; }
float Time::Scale() { return Service<Clock>().scale; }
// Zero halts game time while real time runs on; negative scales become zero, so game time never
// runs backwards.
void Time::SetScale(float scale) { Service<Clock>().scale = std::max(scale, 0.0F); }
std::int64_t Time::Frame() { return Service<Clock>().frame; }

float Time::StepFraction() {
    return static_cast<float>(std::clamp(Service<Clock>().unstepped / StepSeconds, 0.0, 1.0));
}

std::chrono::system_clock::time_point Time::Wall() {
    using std::chrono::system_clock;
    // A date set at launch moves with real time, so scaling or halting the game does not affect
    // it.
    const auto& start = Application::Current().Options().clock;
    if (!start) return system_clock::now();
    return *start + std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(Real()));
}

void Time::Advance(double realSeconds) {
    Clock& clock = Service<Clock>();
    // The cap comes before the scale: a stall of 0.5 s at scale 2 adds 0.2 s of game time, or 12
    // steps.
    const double seconds = std::min(realSeconds, LongestFrame) * clock.scale;
    clock.real += realSeconds;
    clock.now += seconds;
    clock.unstepped += seconds;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.delta = static_cast<float>(seconds);
    ++clock.frame;
}

bool Time::TakeFixedStep() {
    Clock& clock = Service<Clock>();
    if (clock.unstepped + Slack < StepSeconds) return false;
    clock.unstepped -= StepSeconds;
    return true;
}

}  // namespace engine
