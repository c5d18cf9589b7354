#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

enum class LightGroup { None, Background, Foreground };

/// Tints every renderer of its group. A group without a light is shown as drawn.
class Light final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    static Color TintOf(LightGroup group);

    float intensity = 1;

private:
    LightGroup group = LightGroup::Foreground;
    /// The intensity from which pictures are shown as drawn.
    float fullIntensity = 1;
    /// What is left at intensity 0.
    Color ambient = Color::Black();
};

/// A colour that all renderers which name it are multiplied by. It lasts for the launch.
class Material final : public Tracked {
public:
    static Material& Named(std::string_view name);

    Color color;
};

/// A material's name.
void Read(const Value& value, Material*& out);

}  // namespace engine
