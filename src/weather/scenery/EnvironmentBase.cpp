/*
 * Connects scenery to the weather: on being enabled a component first takes the current conditions
 * through Init, then listens for changes until it is disabled. Transition is the shared way to
 * bring a single float to a new value, eased or at once.
 */
#include "weather/scenery/EnvironmentBase.h"

#include "weather/sources/WeatherController.h"

namespace WeatherPlugin {

void EnvironmentBase::OnEnable() {
    Init();
    WeatherController::OnWeatherChaged().Add({this, &EnvironmentBase::OnWeatherChaged});
}

void EnvironmentBase::OnDisable() {
    WeatherController::OnWeatherChaged().Remove({this, &EnvironmentBase::OnWeatherChaged});
}

void EnvironmentBase::Init() {
    // Without a controller the scenery keeps its look until the first event.
    if (WeatherController* controller = WeatherController::Instance()) {
        OnWeatherChaged(controller->GetCurrentConditions());
    }
}

void EnvironmentBase::Transition(engine::Tween& running, engine::Tracked& owner, float& value, float end,
                                 float transition_t) {
    // Ended even when the new value is set at once, or the old transition would overwrite it.
    running.Kill();
    const float seconds = TransitionTime(transition_t);
    if (seconds > 0) {
        running = engine::Tween::Field(owner, value, end, seconds).SetEase(TransitionEase);
    } else {
        value = end;
    }
}

}  // namespace WeatherPlugin
