#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;

/// What an object on a canvas hands down to its graphics and its descendants.
struct UiLook {
    Color tint;
    /// Applied after the object's pose, for looks that must not disturb it.
    Affine warp;
};

/// A component that changes how its object and the descendants are drawn.
class UiEffect {
public:
    virtual ~UiEffect() = default;
    virtual void Apply(UiLook& look) const = 0;
};

enum class CanvasMode {
    /// Over everything; its world positions are screen pixels.
    Overlay,
    /// Fills the camera's view, and is sorted among the world's renderers.
    Camera,
    /// Stays where it is put, at the scale it is given.
    World,
};

/// Draws the graphics below it in the order of the hierarchy. One that fills the screen is at least 1280x720
/// units large, and wider or taller as the screen's shape demands.
class Canvas final : public Renderer {
public:
    Canvas() { light = LightGroup::None; }

    void Describe(Fields& fields) override;
    int Order() const override { return -950; }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return mode == CanvasMode::Overlay; }

    /// From world positions on this canvas to screen pixels.
    Affine ToScreen() const;
    /// The same for whatever shows `object`: its canvas, or else the camera.
    static Affine ToScreen(const Object& object);
    /// The front graphic that takes touches at that pixel, over all canvases.
    static Graphic* GraphicAt(Vec2 pixel);
    /// Those that are drawn, back to front.
    static std::vector<const Canvas*> InDrawingOrder();

    CanvasMode mode = CanvasMode::Overlay;

private:
    struct List;

    void Fit() const;
};

/// Fades everything at and below its object, and can let touches through.
class CanvasGroup final : public Colored, public UiEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(UiLook& look) const override { look.tint = look.tint * color; }

    float Alpha() const { return color.a; }

    bool takesTouches = true;
};

/// Cuts the descendants, and touches on them, to its object's rectangle.
class Mask final : public Component {};

/// Shares its rectangle out evenly among its active children, in a row or a column.
class LayoutGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

    bool vertical = false;
    float spacing = 0;
    float padding = 0;
};

}  // namespace engine
