/*
 * Applies the weather to the foreground light, the background light and the lamps' shared
 * material. Each controller keeps the tween of its transition, so new weather replaces it instead
 * of competing with it. The background light also dims in cycles under passing clouds and flashes
 * on thunder events. Its SunSeq holds either a transition or a shadow cycle, and Update starts a
 * cycle only when neither is active.
 */
#include "weather/scenery/Lights.h"

#include "engine/core/Random.h"
#include "weather/scenery/ThunderController.h"

namespace WeatherPlugin {
namespace {

/// Half of a cloud's passing, as ranges to draw from.
struct ShadowPhase {
    engine::Vec2 pauseSeconds;
    engine::Vec2 shareOfLight;
    engine::Vec2 seconds;
};

constexpr std::array ShadowCycle{ShadowPhase{{3, 9}, {0.85F, 0.9F}, {4, 6}},
                                 ShadowPhase{{2, 4}, {0.95F, 1}, {4, 6}}};

float Draw(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }

}  // namespace

void ForegroundLightController::SetLightParams(const WeatherConditions& cond, float transition_t) {
    SetLigthIntencity(cond.foreground_intensity, transition_t);
}

void ForegroundLightController::SetLigthIntencity(float val, float transition_t) {
    Transition(tween, *light, light->intensity, max_intencity * val, transition_t);
}

void SunLightController::OnEnable() {
    // The base class replaces SunSeq only if there is a WeatherController to ask, so an old cycle
    // is ended here in any case.
    SunSeq.Kill();
    EnvironmentBase::OnEnable();
    ThunderController::OnThunder().Add({this, &SunLightController::Flash});
}

void SunLightController::OnDisable() {
    EnvironmentBase::OnDisable();
    ThunderController::OnThunder().Remove({this, &SunLightController::Flash});
}

void SunLightController::SetLightParams(const WeatherConditions& cond, float transition_t) {
    Shadow = cond.clouds_producing_shadow;
    background_intencity = cond.sun_intensity;
    // This also ends a shadow cycle in progress, so one begun under the old weather does not carry
    // on.
    SetLigthIntencity(cond.sun_intensity, transition_t);
}

void SunLightController::SetLigthIntencity(float val, float transition_t) {
    Transition(SunSeq, *light, light->intensity, max_intencity * val, transition_t);
}

void SunLightController::Update() {
    if (!Shadow || InTween()) return;
    SunSeq = engine::Tween::Sequence(*light);
    for (const ShadowPhase& phase : ShadowCycle) {
        SunSeq.AppendInterval(Draw(phase.pauseSeconds));
        // With a background_intencity of 0.8 the full light is 0.68: the first phase dims it to
        // between 0.578 and 0.612, the second brings it back to between 0.646 and 0.68.
        const float intensity = max_intencity * background_intencity * Draw(phase.shareOfLight);
        SunSeq.Append(IntensityTo(intensity, Draw(phase.seconds)));
    }
}

void SunLightController::Flash(float increase) {
    constexpr float EachWaySeconds = 0.1F;
    // Both targets are worked out now, before the sequence runs, so the second step returns to the
    // intensity at the moment of the strike.
    engine::Tween::Sequence(*light)
        .Append(IntensityTo(light->intensity + increase, EachWaySeconds))
        .Append(IntensityTo(light->intensity, EachWaySeconds))
        .SetLoops(2);
}

engine::Tween SunLightController::IntensityTo(float intensity, float seconds) {
    return engine::Tween::Field(*light, light->intensity, intensity, seconds).SetEase(TransitionEase);
}

void TrafficLightsController::SetLightParams(const WeatherConditions& cond, float transition_t) {
    SetTrafficLights(cond.traffic_lights, transition_t);
}

void TrafficLightsController::SetTrafficLights(float val, float transition_t) {
    // An eased change touches only the alpha. An immediate one also makes the colour white, and
    // Transition then puts `val` in place of white's alpha.
    if (TransitionTime(transition_t) <= 0) traffic_mat->color = engine::Color::White();
    Transition(tween, *this, traffic_mat->color.a, val, transition_t);
}

}  // namespace WeatherPlugin
