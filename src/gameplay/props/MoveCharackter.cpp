/*
 * Keeps a runner moving right at thrust, which a tween eases to a new pace when the truck's lead
 * crosses NearLead.
 */
#include "gameplay/props/MoveCharackter.h"

#include "engine/animation/Skeleton.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/truck/Vehicle2D.h"

namespace gameplay {
namespace {

/// How far ahead the truck may be and still count as near.
constexpr float NearLead = 12;

struct Pace {
    float speed;
    float secondsToReach;
};
constexpr Pace Dawdle{1, 2};
constexpr Pace Race{12, 3};

}  // namespace

void MoveCharackter::Describe(engine::Fields& fields) {
    fields("thrust", thrust);
    fields("_isStop", _isStop);
}

void MoveCharackter::FixedUpdate() {
    const engine::Object& Car = PlaygroundController::Instance()->SelectedVehicle().Owner();
    // A truck behind the runner gives a negative lead, so it counts as near at any distance.
    const bool isNear = Car.Position().x - Owner().Position().x <= NearLead;
    // _isNear begins false, so a truck that is near at the first step already counts as a change.
    if (std::exchange(_isNear, isNear) != isNear) ChangePace();
    rb->SetVelocity({thrust, rb->Velocity().y});
}

void MoveCharackter::ChangePace() {
    // Otherwise the old tween would go on writing thrust against the new pace or the stop.
    _speesdown.Kill();
    if (!_isNear && _isStop) {
        thrust = 0;
        if (auto* rig = Owner().GetInChildren<engine::Skeleton>()) rig->SetAnimation(0, "idle_g", true);
        return;
    }
    const Pace pace = _isNear ? Dawdle : Race;
    _speesdown = engine::Tween::Field(*this, thrust, pace.speed, pace.secondsToReach);
}

}  // namespace gameplay
