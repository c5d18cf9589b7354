/*
 * Declares the scenery that turns weather into particle effects: a holder for the four systems
 * named in the scene's data, and the component that plays them. UpdateParticles works on a map
 * keyed by weather, which Awake fills from the holder.
 */
#pragma once

#include <map>

#include "engine/graphics/ParticleSystem.h"
#include "weather/scenery/EnvironmentBase.h"

namespace WeatherPlugin {

struct ParticlesHolder {
    void Describe(engine::Fields& fields);

    engine::Ref<engine::ParticleSystem> LightRainParticle;
    engine::Ref<engine::ParticleSystem> HeavyRainParticle;
    engine::Ref<engine::ParticleSystem> FogParticle;
    engine::Ref<engine::ParticleSystem> SnowParticle;
};

/// Lets it rain, pour, snow or be foggy.
class FalloutsController final : public EnvironmentBase {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("follout_particles", follout_particles);
    }
    // Copies the references out of follout_particles, so Describe must have filled them by then.
    void Awake() override;
    void OnDisable() override;

    void UpdateParticles(MeteoConditions kind);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { UpdateParticles(cond.meteo_conditions); }

    ParticlesHolder follout_particles;
    std::map<MeteoConditions, engine::Ref<engine::ParticleSystem>> WeatherParticles;
};

}  // namespace WeatherPlugin
