/*
 * Plays the particle system that fits the weather and stops the others. Awake ties kinds of
 * weather to systems, and UpdateParticles walks through all of them on each change, so a kind
 * without an entry, such as Clouds, ends whatever was falling.
 */
#include "weather/scenery/FalloutsController.h"

#include "engine/core/Log.h"

namespace WeatherPlugin {

using enum MeteoConditions;

void ParticlesHolder::Describe(engine::Fields& fields) {
    fields.Required("LightRainParticle", LightRainParticle);
    fields.Required("HeavyRainParticle", HeavyRainParticle);
    fields.Required("FogParticle", FogParticle);
    fields.Required("SnowParticle", SnowParticle);
}

void FalloutsController::Awake() {
    WeatherParticles = {{Rain, follout_particles.LightRainParticle},
                        {RainShower, follout_particles.HeavyRainParticle},
                        {Fog, follout_particles.FogParticle},
                        {Snow, follout_particles.SnowParticle}};
}

void FalloutsController::OnDisable() {
    EnvironmentBase::OnDisable();
    // Clear matches no entry, so this stops every effect; having unsubscribed first, the component
    // gets no event that would start one again.
    UpdateParticles(Clear);
}

void FalloutsController::UpdateParticles(MeteoConditions kind) {
    engine::Log::Info("Activating " + std::string(engine::EnumName(kind)));
    // A thunderstorm has no entry of its own and shares the heavy rain.
    if (kind == Thunderstorm) kind = RainShower;
    for (const auto& [itsKind, particles] : WeatherParticles) {
        if (!particles) continue;  // the scene is being torn down
        if (itsKind == Fog) {
            particles->Owner().SetActive(kind == Fog);
        } else if (itsKind == kind) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

}  // namespace WeatherPlugin
