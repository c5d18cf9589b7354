#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gameplay {

/// Blows up when it is bumped, throwing what is near and setting off its neighbours. One that is tagged
/// "ObBox" bursts without the fireball.
class Barrel final : public engine::Component {
public:
    /// Raised with the barrel's object.
    static engine::Event<engine::Object&>& OnExplosion();

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Lights the fuse, armed or not. A barrel goes off only once.
    void Explosion();

private:
    void BlowUp();
    void Blast();

    bool explosion = false;
    float radius = 2.5F;
    /// The speed given to a body at the centre of the blast.
    float power = 20;
    /// What it adds to the level's maximum. It always scores one point.
    int countPoints = 1;
    /// Armed.
    bool crash = false;
};

}  // namespace gameplay
