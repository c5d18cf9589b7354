/*
 * Handles the small props, which react to a touch or to a timer. A trigger collects the fuel can
 * or plays the fire, and a collision sounds the ball. Flags keep the can and the ball from
 * answering again too soon.
 */
#include "gameplay/props/SmallProps.h"

#include "engine/physics/Physics.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

constexpr float PickupReach = 2;
constexpr float FuelInCan = 0.5F;
constexpr float BallQuietSeconds = 1;

bool IsTruck(const engine::Object& object) { return object.HasTag(tags::Car) || IsTruckWheel(object); }

}  // namespace

void Bonus::Start() { PreparePropSound("fuel"); }

// Passing the can's own position makes the distance in Process 0, so a touch always passes the
// reach test.
void Bonus::OnTriggerEnter(engine::Collider& other) {
    // The truck's nose touches the can while its middle is still out of reach.
    if (IsTruck(other.Owner())) Process(Owner().Position());
}

void Bonus::Init() {
    bonusIsactive = true;
    Owner().SetActive(true);
}

void Bonus::Process(engine::Vec2 position) {
    // Body and wheels can all touch the can; the flag lets only the first collect it. A distance
    // of exactly 2 is still within reach.
    if (!bonusIsactive || engine::Length(position - engine::Vec2(Owner().Position())) > PickupReach) return;
    bonusIsactive = false;
    PlaygroundController::Instance()->AddFuel(FuelInCan);
    PlayPropSound("fuel");
    Owner().SetActive(false);
}

void ballSound::Start() { PreparePropSound("ball"); }

void ballSound::OnCollisionEnter(const engine::Collision& collision) {
    // A hit in the quiet second is dropped and does not lengthen it.
    if (crash || !collision.other.HasTag(tags::Car)) return;
    crash = true;
    PlayPropSound("ball");
    AfterRealSeconds(*this, BallQuietSeconds, [this] { crash = false; });
}

void fireCollide::OnTriggerEnter(engine::Collider& other) {
    if (IsTruck(other.Owner())) fire->Play();
}

void AutoDestroy::Start() {
    AfterRealSeconds(*this, delay, [this] { Owner().Destroy(); });
}

}  // namespace gameplay
