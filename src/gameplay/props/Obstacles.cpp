/*
 * Switches a slot's barrel or crate on and off, and freezes static obstacles once they have
 * settled.
 */
#include "gameplay/props/Obstacles.h"

#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

constexpr float SettleSeconds = 1;
constexpr float RestingSpeed = 1e-5F;

}  // namespace

void Obstacles::Describe(engine::Fields& fields) {
    fields("type", type);
    fields("barrelObject", barrelObject);
    fields("BoxObject", BoxObject);
}

void Obstacles::InitObstacles() {
    // Enabled leaves this flag alone, so a slot that is hidden later still reports Initian.
    initian = true;
    Enabled(true);
}

void Obstacles::Enabled(bool value) {
    (type == ObstaclesNum::barrel ? barrelObject->Owner() : BoxObject->Owner()).SetActive(value);
}

void StaticObstacles::Start() {
    Owner().Require<engine::RigidBody>().SetKinematic(false);
    AfterRealSeconds(*this, SettleSeconds, [this] { Freeze(); });
    StartRoutine(Settle());
}

engine::Routine StaticObstacles::Settle() {
    // After each physics step, not each frame: before the first step every body is at rest.
    while (!stat) {
        co_yield engine::Wait::FixedStep();
        if (engine::Length(Owner().Require<engine::RigidBody>().Velocity()) < RestingSpeed) Freeze();
    }
}

// Reached from the timer or from Settle, whichever comes first. Setting stat ends the loop in
// Settle, and a second call only repeats the same two settings.
void StaticObstacles::Freeze() {
    stat = true;
    Owner().Require<engine::RigidBody>().SetKinematic(true);
}

}  // namespace gameplay
