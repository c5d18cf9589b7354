#pragma once

#include "engine/graphics/Camera.h"

namespace gameplay {

/// Follows the truck, and zooms out while it is high in the air.
class AngarCamera : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Starts wide, and closes in during the countdown.
    void Init(engine::Object& truck);
    bool IsEnabled() const { return isEnabled; }
    void IsEnabled(bool value) { isEnabled = value; }
    void CarIsGround(bool value) { carIsGround = value; }
    /// Ahead and below, at 45 degrees.
    float GetDistanceToGround() const { return distanceToGround; }

    static float ClampAngle(float angle, float min, float max);

private:
    void Update() override;
    void LateUpdate() override;
    void StartCamera() { ZoomTo(UsualSize, 3); }
    void ZoomTo(float size, float seconds);
    void UpdateSizeCamera(float val) const { carCamera->size = val; }
    void Follow();

    static constexpr float UsualSize = 9;

    engine::Ref<engine::Camera> carCamera;
    engine::Vec3 offSetCamera{0};
    /// The distance to the ground for each unit of the camera's size.
    float koef = 1;
    /// Degrees of looking down. In a flat world that only lifts the view, by `distance`.
    float y = 0;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distance = 2;
    float distanceMin = 5;
    float distanceMax = 15;

    engine::Ref<engine::Object> target;
    bool isEnabled = false;
    bool carIsGround = true;
    /// It has zoomed out since the last landing.
    bool flag = false;
    float distanceToGround = 0;
};

class WorkShopCamera final : public AngarCamera {};

}  // namespace gameplay
