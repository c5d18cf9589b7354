#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An upright, orthographic view of the world, centred on its object, that fills the screen.
class Camera final : public Component {
public:
    void Describe(Fields& fields) override;
    int Order() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;

    /// The live cameras, oldest first.
    static const std::vector<Camera*>& All();
    /// The first of them tagged "MainCamera", or null.
    static Camera* Main();
    /// The one that is drawn with: the main one, else the newest, else null.
    static Camera* Current();

    /// Width over height.
    static float Aspect();
    /// The part of the world that is seen.
    Rect View() const;
    /// To pixels from the screen's bottom left.
    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorldPoint(Vec2 pixel) const { return WorldToScreen().Inverse().Point(pixel); }

    /// Half the height of the view, in world units.
    float size = 9;
    Color background = Color::Black();
};

}  // namespace engine
