/*
 * Lights and named materials live in one shared registry: enabled lights enter themselves, and
 * TintOf searches them for a group's tint.
 */
#include "engine/graphics/Light.h"

#include <map>

#include "engine/core/Service.h"

namespace engine {
namespace {

struct Lighting {
    std::vector<const Light*> lights;
    std::map<std::string, Material, std::less<>> materials;
};

}  // namespace

void Light::Describe(Fields& fields) {
    fields("group", group);
    fields("intensity", intensity);
    fields("fullIntensity", fullIntensity);
    fields("ambient", ambient);
}

void Light::OnEnable() { Service<Lighting>().lights.push_back(this); }
void Light::OnDisable() { std::erase(Service<Lighting>().lights, this); }

Color Light::TintOf(LightGroup group) {
    // The first enabled light of the group decides; later ones have no effect.
    for (const Light* light : Service<Lighting>().lights) {
        if (light->group != group) continue;
        // Intensity 0.5 against a full 2 lies a quarter of the way from ambient to white.
        return Lerp(light->ambient, Color::White(), Clamp01(light->intensity / light->fullIntensity))
            .WithAlpha(1);
    }
    return Color::White();
}

// A new name adds a material; map entries never move, so earlier references stay valid.
Material& Material::Named(std::string_view name) { return Service<Lighting>().materials[std::string(name)]; }

void Read(const Value& value, Material*& out) { out = &Material::Named(value.String()); }

}  // namespace engine
