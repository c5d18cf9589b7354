#pragma once

#include <cstdint>

#include "engine/graphics/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tinted.h"
#include "engine/scene/Tween.h"

namespace engine {

class Painter;

/// A component with a colour that can be set and tweened. Its tweens are its own: `Tween::KillAllOf(it)`.
class Colored : public Component, public Tinted {
public:
    void Describe(Fields& fields) override { fields("color", color); }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Tween FadeTo(float alpha, float duration) { return Tween::Field(*this, color.a, alpha, duration); }
    Tween TintTo(Color end, float duration) { return Tween::Field(*this, color, end, duration); }

protected:
    Color color;
};

/// Something that is drawn: by ascending `sortingOrder`, then far to near, then in the order of waking.
/// A subclass that overrides `Describe`, `OnEnable` or `OnDisable` calls this one's too.
class Renderer : public Colored {
public:
    /// What lies nearer than this z is behind the viewer, on a canvas too.
    static constexpr float NearestDepth = -10;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The painter's view is the world, or the screen's pixels for an overlay.
    virtual void Draw(Painter& painter) = 0;
    /// An overlay is drawn after the whole world, with or without a camera.
    virtual bool IsOverlay() const { return false; }
    /// Whether it may reach into that part of the world.
    virtual bool IsWithin(const Rect& /*view*/) const { return true; }

    /// Whether it is drawn before `other`.
    bool IsBehind(const Renderer& other) const;

    int sortingOrder = 0;
    LightGroup light = LightGroup::Foreground;
    Material* material = nullptr;

private:
    friend class DrawList;

    std::size_t slot = 0;
    std::uint64_t serial = 0;
};

}  // namespace engine
