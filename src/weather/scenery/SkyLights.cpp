/*
 * Moves the sun and the moon along their arcs and fades them in and out, and switches the stars.
 * Prepare collects the renderers that Show fades, so it has to run first.
 */
#include "weather/scenery/SkyLights.h"

#include "engine/core/Log.h"

namespace WeatherPlugin {

void ArcTraveller::Prepare(std::string_view boundsName) {
    for (engine::Renderer* renderer : Owner().GetAllInChildren<engine::Renderer>())
        rnd.emplace_back(renderer);
    if (!bounds) engine::Log::Error(std::string(boundsName) + " are not set for " + Owner().name);
}

engine::Vec3 ArcTraveller::PlaceOf(engine::Vec2 pos) const {
    // In a rectangle that starts at -10 and is 20 wide, a pos.x of 0.75 gives 5.
    return {GetLeftBound() + GetBoundsWidth() * pos.x, GetBottomBound() + GetBoundsHeight() * pos.y,
            Owner().LocalPosition().z};
}

void ArcTraveller::Show(bool visible, engine::Vec2 pos) {
    // A body that is to vanish keeps its place and fades out there.
    if (visible) Owner().SetLocalPosition(PlaceOf(pos));
    for (const auto& renderer : rnd) {
        engine::Tween::KillAllOf(*renderer);
        renderer->FadeTo(visible ? 1 : 0, params_transition_time).SetEase(TransitionEase);
    }
}

void StarsController::Awake() {
    stars = Owner().GetInChildren<engine::ParticleSystem>();
    if (!stars) engine::Log::Error("StarsController need to have particle in children");
}

void StarsController::EnableStars(bool shown) {
    // Awake only logs that the stars are absent, so this has to cope without them.
    if (!stars) return;
    stars->Owner().SetActive(shown);
    if (shown) {
        stars->Play();
    } else {
        stars->Stop();
    }
}

}  // namespace WeatherPlugin
