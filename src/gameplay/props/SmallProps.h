#pragma once

#include "engine/graphics/ParticleSystem.h"

namespace gameplay {

/// A fuel can that fills half the tank.
class Bonus final : public engine::Component {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Puts it back.
    void Init();
    /// Collects it, if the position is within reach.
    void Process(engine::Vec2 position);

private:
    bool bonusIsactive = true;
};

/// A ball that sounds when the truck hits it, once a second at most.
class ballSound final : public engine::Component {
public:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    /// It has just sounded.
    bool crash = false;
};

/// A fire that flares up when the truck drives through.
class fireCollide final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("fire", fire); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::ParticleSystem> fire;
};

/// Destroys its object `delay` seconds of real time after it starts.
class AutoDestroy final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("delay", delay); }
    void Start() override;

private:
    float delay = 0;
};

// Marks without behaviour, which say in a template what an object is.
class AddFuel final : public engine::Component {};
class Explosion final : public engine::Component {};
class ParticleEnabledListener final : public engine::Component {};
class SplashController final : public engine::Component {};

}  // namespace gameplay
