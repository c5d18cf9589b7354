/*
 * Takes a barrel from arming to hiding. A hard enough contact or a neighbour's blast calls
 * Explosion, which lights a short fuse. BlowUp then plays the effects, scores, raises OnExplosion
 * and calls Blast, which lights other barrels and throws bodies, so a chain spreads one fuse at a
 * time.
 */
#include "gameplay/props/Barrel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Service.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderers.h"
#include "engine/physics/Physics.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

/// The contact speed that must be exceeded.
constexpr float valueCrash = 1;

constexpr float FuseSeconds = 0.1F;
constexpr float PushDelay = 0.01F;
constexpr float HideDelay = 0.7F;
/// Bodies are thrown as if the blast came from this far below.
constexpr float UpwardModifier = 12;

bool IsBlastProof(const engine::Object& object) {
    return object.Layer() == layers::TruckBody || object.Layer() == layers::TruckWheels;
}

}  // namespace

engine::Event<engine::Object&>& Barrel::OnExplosion() {
    // CrashCar has an event with the same argument type. A type local to this function keeps the
    // two sets of listeners apart.
    struct Listeners : engine::Event<engine::Object&> {};
    return engine::Service<Listeners>();
}

void Barrel::Describe(engine::Fields& fields) {
    fields("radius", radius);
    fields("power", power);
    fields("countPoints", countPoints);
}

void Barrel::Start() {
    PreparePropSound("BallSound");
    PreparePropSound("Hlop");
    AfterRealSeconds(*this, PropArmingSeconds, [this] { crash = true; });
    PlaygroundController::Instance()->AddToPileAllPoints(countPoints);
}

void Barrel::OnCollisionEnter(const engine::Collision& collision) {
    if (crash && collision.relativeSpeed > valueCrash) Explosion();
}

void Barrel::Explosion() {
    // The flag is set as it is read, so two barrels within each other's radius cannot relight one
    // another for ever.
    if (std::exchange(explosion, true)) return;
    AfterRealSeconds(*this, FuseSeconds, [this] { BlowUp(); });
}

void Barrel::BlowUp() {
    // Taken out of the collisions first: the object stays active for another 0.7 seconds while its
    // effects play.
    Owner().Require<engine::Collider>().SetEnabled(false);
    Owner().Require<engine::RigidBody>().SetKinematic(true);
    Owner().Child(0).Require<engine::ParticleSystem>().Play();
    if (Owner().HasTag("ObBox")) {
        PlayPropSound("BallSound");
    } else {
        PlaygroundController::Instance()->ExplosionFX(Owner().Position());
        PlayPropSound("Hlop");
    }
    AddPoints(1);
    OnExplosion().Invoke(Owner());

    // The animator rests until now, so that a level's barrels cost nothing per frame.
    auto& animator = Owner().Require<engine::Animator>();
    animator.SetEnabled(true);
    animator.SetBool("exp", false);

    Blast();
    AfterRealSeconds(*this, HideDelay, [this] {
        Owner().SetActive(false);
        Owner().Require<engine::SpriteRenderer>().SetEnabled(false);
    });
}

void Barrel::Blast() {
    for (engine::Collider* collider : engine::Physics::OverlapCircle(Owner().Position(), radius)) {
        const engine::Object& object = collider->Owner();
        // This comes before the tests below, so being lit does not depend on being thrown. A
        // barrel that is already lit, this one included, returns at once.
        if (object.HasTag("ObBarrel")) object.Require<Barrel>().Explosion();
        const engine::Ref<engine::RigidBody> body = object.Get<engine::RigidBody>();
        if (!body || IsBlastProof(object)) continue;
        // The timer keeps its own reference and tests it again, because the body may go during the
        // delay, as a crate's does when it breaks.
        AfterRealSeconds(*this, PushDelay, [this, body] {
            if (body) body->AddExplosion(power, Owner().Position(), radius, UpwardModifier);
        });
    }
}

}  // namespace gameplay
