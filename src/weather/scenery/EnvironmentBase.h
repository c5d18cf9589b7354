#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "weather/model/WeatherConditions.h"

namespace WeatherPlugin {

/// A piece of scenery that follows the weather while it is enabled, and catches up with it on being enabled.
class EnvironmentBase : public engine::Component {
public:
    /// In place of a transition time: the usual one.
    static constexpr float UsualTime = -1;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Seconds of game time.
    static constexpr float params_transition_time = 0.5F;
    static constexpr engine::Ease TransitionEase = engine::Ease::InOutQuad;

    static float TransitionTime(float wanted) { return wanted < 0 ? params_transition_time : wanted; }

    /// Takes a value that belongs to `owner` to `end`, in place of the `running` transition.
    static void Transition(engine::Tween& running, engine::Tracked& owner, float& value, float end,
                           float transition_t);

    virtual void Init();
    virtual void OnWeatherChaged(const WeatherConditions& /*cond*/) {}
};

}  // namespace WeatherPlugin
