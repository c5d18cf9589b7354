#pragma once

#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderers.h"

namespace gameplay {

/// One background layer: a ring of tiles that slides as the camera moves to the right.
class ParalaxPlan : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Vec2 CamPos);
    /// `shift` is this frame's slide, and how low the camera is in the level from 0 to 1.
    void MoveBackground(engine::Vec2 shift, const engine::Rect& view, float max_paralax);
    virtual void Release() {}

    /// How fast it slides; larger is nearer.
    float secondPlanParalax = 2;

protected:
    /// With the tile's index at the layout, and -1 whenever one is recycled.
    virtual void SpawnDecoration(int /*background*/) {}

private:
    void RepositionBackground(const engine::Rect& view);
    void Recycle(std::size_t tile, float direction);
    void SpriteChange();

    /// Its travel between the lowest and the highest point of the level.
    float y_max_shift = 0;
    float backChangeInteval = 30;
    float Overlap = -0.09F;
    std::vector<engine::Sprite> Sprites;
    engine::Ref<engine::Object> BackgroundGroup;
    engine::Vec2 Offset{0};
    std::vector<engine::Ref<engine::SpriteRenderer>> BacksSR;

    float SpriteShift = 0;
    /// The leftmost tile.
    std::size_t ActiveBackground = 0;
    std::size_t ActiveSprite = 0;
    float lastInterval = 0;
};

/// Moves the background's layers with the camera.
class ParalaxBackground final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    void Process() { MovePlans(); }
    void Release() const;

private:
    void MovePlans();

    engine::Ref<engine::Camera> Cam;
    /// Back to front.
    std::vector<engine::Ref<ParalaxPlan>> Paralaxers;
    float min_y = 0;
    float max_y = 0;
    float LastCamPos = 0;
};

/// Only holds a list of layers.
class ParalaxGroup final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("Paralaxers", Paralaxers); }

    std::vector<engine::Ref<ParalaxPlan>> Paralaxers;
};

}  // namespace gameplay
