/*
 * Breaks a crate in two stages. Crash scores and removes the crate's own collider and body at
 * once. After a delay ReleasePieces frees the pieces, starts their fade and moves arrayObject to
 * the debris layer, and a last timer destroys the object.
 */
#include "gameplay/props/BoxCrush.h"

#include "engine/graphics/Renderer.h"
#include "engine/physics/Physics.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

/// The contact speed that must be exceeded.
constexpr float valueCrash = 3;
/// An object of this name breaks a crate at any speed.
constexpr std::string_view Breaker = "Br6";

// Start gives the crate this local z and leaves x and y as they were placed.
constexpr float Depth = 0.387F;
constexpr int CrateSound = 1;

// Seconds: the release counts from the break, the rest from the release.
constexpr float ReleaseDelay = 1;
constexpr float FadeDelay = 2;
constexpr float FadeDuration = 2;
// Must outlast the fade, which ends 2 + 2 = 4 seconds after the release. At normal time scale,
// counted from the break, the pieces are released at 1, start to fade at 3, are invisible at 5,
// and are destroyed with the crate at 7.
constexpr float DestroyDelay = 6;

}  // namespace

void BoxCrush::Describe(engine::Fields& fields) {
    fields("arrayElementsBoxRig", arrayElementsBoxRig);
    fields("arrayObject", arrayObject);
    fields("countPoints", countPoints);
    fields("onCrash", onCrash);
}

void BoxCrush::Start() {
    SetLayers(layers::Props);
    // A needless move would wake the body.
    const engine::Vec3 place = Owner().LocalPosition();
    if (place.z != Depth) Owner().SetLocalPosition(engine::Vec3{place.x, place.y, Depth});
    AfterRealSeconds(*this, PropArmingSeconds, [this] { crash = true; });
    PlaygroundController::Instance()->AddToPileAllPoints(countPoints);
}

void BoxCrush::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Object& other = collision.other.Owner();
    const bool isHardEnough = collision.relativeSpeed > valueCrash || other.name == Breaker;
    // Breaker replaces only the speed test: the crate must still be armed and the tags must
    // differ. Crates that share a tag can therefore fall on each other without breaking.
    if (crash && isHardEnough && other.tag != Owner().tag) Crash();
}

void BoxCrush::Crash() {
    // Cleared before anything else, so that further contacts cannot score the same crate twice.
    crash = false;
    PlaygroundController::Instance()->AudioPlay(CrateSound);
    AddPoints(countPoints);
    Owner().Require<engine::Collider>().SetEnabled(false);
    Owner().Require<engine::RigidBody>().DestroyNow();
    onCrash.Invoke();
    AfterRealSeconds(*this, ReleaseDelay, [this] { ReleasePieces(); });
}

void BoxCrush::ReleasePieces() {
    for (const auto& piece : arrayElementsBoxRig) {
        if (!piece) continue;
        piece->SetKinematic(false);
        piece->Owner()
            .Require<engine::Renderer>()
            .FadeTo(0, FadeDuration)
            .SetDelay(FadeDelay)
            .SetEase(engine::Ease::OutCubic);
    }
    SetLayers(layers::Debris);
    AfterRealSeconds(*this, DestroyDelay, [this] { Owner().Destroy(); });
}

void BoxCrush::SetLayers(int layer) {
    for (const auto& object : arrayObject) {
        if (object) object->SetLayer(layer);
    }
}

}  // namespace gameplay
