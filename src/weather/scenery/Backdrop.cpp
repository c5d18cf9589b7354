/*
 * Turns the weather into the sky's tint and the visibility of its accents, and keeps the sky's
 * container fitted to the camera. Weather arrives through OnWeatherChaged, while the fitting is
 * repeated in LateUpdate.
 */
#include "weather/scenery/Backdrop.h"

#include "engine/graphics/Camera.h"

namespace WeatherPlugin {

void SkyController::SetSkyParams(const WeatherConditions& cond, float transition_t) {
    const auto byte = [](float channel) { return std::round(channel * UINT8_MAX); };
    const engine::Color sky = cond.sky_color;
    SetSkyColor(engine::Color::Bytes(byte(sky.r), byte(sky.g), byte(sky.b), byte(sky.a)), transition_t);
}

void SkyController::SetSkyColor(engine::Color val, float transition_t) {
    // A tint still running would go on writing its own colour over the new one.
    engine::Tween::KillAllOf(*s_rnd);
    if (const float seconds = TransitionTime(transition_t); seconds > 0) {
        s_rnd->TintTo(val, seconds).SetEase(TransitionEase);
    } else {
        s_rnd->SetColor(val);
    }
}

void SkyAccent::Describe(engine::Fields& fields) {
    fields("periods", periods);
    fields("kinds", kinds);
}

void SkyAccent::OnWeatherChaged(const WeatherConditions& cond) {
    const auto allows = [](const auto& list, auto value) {
        return list.empty() || std::ranges::count(list, value) > 0;
    };
    // Switching only the renderer leaves the component subscribed, so later weather can show the
    // picture again.
    Owner().Require<engine::Renderer>().SetEnabled(allows(periods, cond.time_preiod) &&
                                                   allows(kinds, cond.meteo_conditions));
}

void SkyMount::LateUpdate() {
    constexpr float DrawnHalfHeight = 9;
    const engine::Camera* camera = engine::Camera::Current();
    if (!camera) return;
    Owner().SetPosition(camera->View().Center());
    // A camera size of 13.5 gives a scale of 1.5, so 18 local units span 27 in the world.
    Owner().SetLocalScale(engine::Vec2{camera->size / DrawnHalfHeight});
}

}  // namespace WeatherPlugin
