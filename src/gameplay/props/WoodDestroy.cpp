/*
 * Breaks the wood when the truck's contact lasts long enough, using a routine that starts with the
 * contact and stops with it.
 */
#include "gameplay/props/WoodDestroy.h"

#include "engine/graphics/Renderer.h"
#include "engine/physics/Physics.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

constexpr float SecondsToBreak = 3;
constexpr float FadeSeconds = 2;
constexpr int BehindTheTruck = -1;

}  // namespace

void WoodDestroy::Start() { PreparePropSound("forest"); }

void WoodDestroy::OnCollisionEnter(const engine::Collision& collision) {
    // A further contact during the count does not restart it.
    if (collision.other.HasTag(tags::Car) && !mycor.IsRunning()) mycor = StartRoutine(CountContact());
}

void WoodDestroy::OnCollisionExit(const engine::Collision& collision) {
    // Stopping discards the time so far: two seconds, a gap and two more do not break the wood.
    if (collision.other.HasTag(tags::Car)) mycor.Stop();
}

engine::Routine WoodDestroy::CountContact() {
    co_yield engine::Wait::Seconds(SecondsToBreak);
    Break();
}

void WoodDestroy::Break() {
    PlayPropSound("forest", RustleVolume);
    auto& picture = Owner().Require<engine::Renderer>();
    picture.sortingOrder = BehindTheTruck;
    picture.FadeTo(0, FadeSeconds);
    // The children go at once, while the picture takes another two seconds to fade.
    for (engine::Object* child : Owner().Children()) child->SetActive(false);
}

}  // namespace gameplay
