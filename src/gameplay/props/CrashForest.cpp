#include "gameplay/props/CrashForest.h"

#include "engine/physics/Physics.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {

void CrashForest::OnTriggerEnter(engine::Collider& other) {
    if (isCrahed || !other.HasTag(tags::Car)) return;
    isCrahed = true;
    PlayPropSound("forest", RustleVolume);
    for (const auto& part : partForest) {
        part->SetKinematic(false);
        PlayPropSound("forest");
    }
}

}  // namespace gameplay
