#include "gameplay/props/CrashForest.h"

#include "engine/physics/Physics.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

/// Radians a second for each unit of the truck's speed.
constexpr float TopplingPerSpeed = 0.25F;

}  // namespace

void CrashForest::Start() { PreparePropSound("forest"); }

void CrashForest::OnTriggerEnter(engine::Collider& other) {
    if (isCrahed || !other.HasTag(tags::Car)) return;
    isCrahed = true;
    PlayPropSound("forest", RustleVolume);
    const float toppling = other.Body() ? other.Body()->Velocity().x * TopplingPerSpeed : 0;
    for (const auto& part : partForest) {
        part->SetKinematic(false);
        // The truck passes through the parts, so that none can wedge it; this is the knock they would get.
        const float height = part->Owner().Position().y - Owner().Position().y;
        part->SetVelocity({toppling * height, height});
        part->SetAngularVelocity(-toppling);
        PlayPropSound("forest");
    }
}

}  // namespace gameplay
