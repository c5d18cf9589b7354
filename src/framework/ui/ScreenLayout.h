#pragma once

#include <vector>

#include "engine/graphics/Camera.h"

namespace ZUB {

/// The camera's view of the world. Everything but `FindCamera` throws when there is no camera.
struct GetScreen {
    /// The main one, else the one named "Main Camera", else the first.
    static engine::Camera* FindCamera();

    static engine::Vec2 MinWorld(const engine::Camera& camera) { return camera.View().Min(); }
    static engine::Vec2 MaxWorld(const engine::Camera& camera) { return camera.View().Max(); }
    static float left() { return MinWorld(Viewer()).x; }
    static float right() { return MaxWorld(Viewer()).x; }
    static float bottom() { return MinWorld(Viewer()).y; }
    static float top() { return MaxWorld(Viewer()).y; }
    static float width() { return Viewer().View().width; }
    static float height() { return Viewer().View().height; }
    static engine::Vec2 ScreenToWorldPoint(engine::Vec2 point) { return Viewer().ScreenToWorldPoint(point); }
    static engine::Vec2 WorldToScreenPoint(engine::Vec2 point) { return Viewer().WorldToScreenPoint(point); }

    static engine::Camera& Viewer() { return *engine::Ref<engine::Camera>(FindCamera()); }
};

/// Places its object, once, against the edges or the centre of the view.
class Alignment final : public engine::Component {
public:
    enum class vAlignment { none, top, center, bottom, centerRelative };
    enum class hAlignment { none, left, center, right, centerRelative };

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    void SetAlignment() const;
    /// Keeps the present place, from now on as fractions of the view.
    void GetRelativePosition();

    /// Offsets are world units, or fractions of half the view for `centerRelative`.
    static engine::Vec2 CalculatePosition(engine::Vec2 current, const engine::Camera& camera,
                                          hAlignment horizontal, vAlignment vertical, engine::Vec2 offset);
    static engine::Vec2 CalculateOffsetForPosition(engine::Vec2 position, const engine::Camera& camera,
                                                   hAlignment horizontal, vAlignment vertical);

private:
    bool awakeApply = true;
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    engine::Vec2 offset{0};
};

/// Fits its camera's size, once, to a screen that is not of the default shape.
class SmartAspectRatio final : public engine::Component {
public:
    struct Aspect {
        void Describe(engine::Fields& fields);

        int x = 0;
        int y = 1;
        /// 0 keeps the height, 2 keeps the width, and 1 lies between.
        float type = 0;
    };

    void Describe(engine::Fields& fields) override;
    int Order() const override { return -990; }
    void Awake() override;

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
        return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
    }

private:
    float defaultAspectX = 16;
    float defaultAspectY = 9;
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace ZUB
