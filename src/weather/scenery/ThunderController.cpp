#include "weather/scenery/ThunderController.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace WeatherPlugin {

using engine::Random;

engine::Event<float>& ThunderController::OnThunder() {
    struct Listeners : engine::Event<float> {};
    return engine::Service<Listeners>();
}

void ThunderController::Describe(engine::Fields& fields) {
    fields.Required("Thunderbolts", Thunderbolts);
    fields("Cam", Cam);
    fields("padding", padding);
    fields("ThunderIntencityIncrease", ThunderIntencityIncrease);
    fields.Action("SpawnThunder", [this] { SpawnThunder(); });
}

void ThunderController::Awake() {
    animator = Owner().Require<engine::Animator>();
    if (!Cam) Cam = engine::Camera::Current();
}

void ThunderController::ActivateThunder(float chance) {
    animator->SetEnabled(chance > 0);
    ThunderChance = chance;
}

void ThunderController::SpawnThunder() {
    if (Random::Value() >= ThunderChance) return;
    OnThunder().Invoke(ThunderIntencityIncrease);
    ShowThunder();
}

void ThunderController::ShowThunder() {
    // A sky may have a single bolt, or none: the flash of the light is the strike then.
    const int count = static_cast<int>(Thunderbolts.size());
    if (count == 0) return;
    const auto first = static_cast<std::size_t>(Random::Range(0, count));
    InitThunder(first);
    if (Random::Value() < ThunderChance / 2 && count > 1) InitThunder((first + 1) % 2);
}

void ThunderController::InitThunder(std::size_t index) {
    if (index >= Thunderbolts.size() || !Thunderbolts[index]) return;
    if (!Cam) Cam = engine::Camera::Current();
    float screen_half_width = 0;  // without a camera, above the middle of the sky
    if (Cam) {
        // In this object's units and as of now: the camera zooms, and the sky is scaled along with it.
        const float scale = engine::Length(Owner().LocalToWorld().x);
        screen_half_width = Cam->size * engine::Camera::Aspect() / scale - padding;
    }
    engine::ParticleSystem& bolt = *Thunderbolts[index];
    bolt.Owner().SetLocalPosition(engine::Vec3{Random::Range(-screen_half_width, screen_half_width), 0, 0});
    bolt.Play();
}

}  // namespace WeatherPlugin
