#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "weather/scenery/EnvironmentBase.h"

namespace WeatherPlugin {

/// Something that rises and sets within a rectangle of its parent's space, and fades when it is not to be
/// seen.
class ArcTraveller : public EnvironmentBase {
public:
    float GetLeftBound() const { return Bounds().x; }
    float GetBoundsWidth() const { return Bounds().width; }
    float GetBottomBound() const { return Bounds().y; }
    float GetBoundsHeight() const { return Bounds().height; }

protected:
    void Prepare(std::string_view boundsName);
    /// `pos` is a place on the arc, from (0, 0) to (1, 1).
    engine::Vec3 PlaceOf(engine::Vec2 pos) const;
    void Show(bool visible, engine::Vec2 pos);

    std::optional<engine::Rect> bounds;

private:
    engine::Rect Bounds() const { return bounds.value_or(engine::Rect{}); }

    std::vector<engine::Ref<engine::Renderer>> rnd;
};

class SunController final : public ArcTraveller {
public:
    void Describe(engine::Fields& fields) override { fields("sun_bounds", bounds); }
    void Awake() override { Prepare("SunBounds"); }

    void SetSunPos(bool visible, engine::Vec2 pos) { Show(visible, pos); }
    engine::Vec3 GetSunPos(engine::Vec2 pos) const { return PlaceOf(pos); }

private:
    void OnWeatherChaged(const WeatherConditions& cond) override {
        SetSunPos(cond.sun.enabled, cond.sun.position);
    }
};

class MoonController final : public ArcTraveller {
public:
    void Describe(engine::Fields& fields) override { fields("moon_bounds", bounds); }
    void Awake() override { Prepare("MoonBounds"); }

    void SetMoonPos(bool visible, engine::Vec2 pos) { Show(visible, pos); }
    engine::Vec3 GetMoonPos(engine::Vec2 pos) const { return PlaceOf(pos); }

private:
    void OnWeatherChaged(const WeatherConditions& cond) override {
        SetMoonPos(cond.moon.enabled, cond.moon.position);
    }
};

/// Shows the stars, a particle system below it, whenever the moon is out.
class StarsController final : public EnvironmentBase {
public:
    void Awake() override;
    void EnableStars(bool shown);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { EnableStars(cond.moon.enabled); }

    engine::Ref<engine::ParticleSystem> stars;
};

}  // namespace WeatherPlugin
