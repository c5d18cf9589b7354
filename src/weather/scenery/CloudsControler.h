#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Template.h"
#include "weather/scenery/Backdrop.h"

namespace WeatherPlugin {

/// A fixed set of clouds that drift to the left, and come back on the right of the view once they have left
/// it.
class CloudsControler final : public EnvironmentBase {
public:
    /// In place of a cloud's index.
    static constexpr int AllClouds = -1;

    void Describe(engine::Fields& fields) override;
    int Order() const override { return SkyMount::AfterCamera; }
    void Awake() override;

    void SetCloudsParams(const WeatherConditions& cond, float transitionTime);
    void RepositionCloud(int index);
    void SetCloudSpeed(int index);
    void ColorClouds(int index, float transitionTime);
    void ScaleClouds(int index, float transitionTime);
    engine::Object& CreateCloudObject(const engine::Template& obj, bool defaultPos, engine::Vec3 pos);
    void MoveBackground(float shift_x, float shift_y, float CamPos_x, float CamPos_y, float max_paralax);

private:
    struct Cloud {
        engine::Ref<engine::Renderer> renderer;
        /// World units a second, leftwards.
        float speed = 0;
    };

    void Init() override;
    void OnWeatherChaged(const WeatherConditions& cond) override { SetCloudsParams(cond, UsualTime); }
    void Update() override;
    void LateUpdate() override;
    void Scatter();
    std::span<Cloud> Chosen(int index);

    int CloudsCount = 8;
    float paralax_y_shift = 0;
    float paralax_value = 0.2F;
    /// World units beyond the edges of the view, and the further spread on the right.
    float margin = 5;
    float offset = 10;
    /// Ranges are [least, most]. This one is the height above the camera.
    engine::Vec2 position_range{2, 7};
    engine::Vec2 velocity_range{0.3F, 1};
    engine::Vec2 alpha_range{0.7F, 0.9F};
    /// The scene's own, unless data names one.
    engine::Ref<engine::Camera> Cam;
    std::vector<engine::Template> CloudTemplates;

    float ScreenHalfWidth = 0;
    float lastCameraX = 0;
    engine::Vec2 CloudsScale{1, 1};
    engine::Color CloudsColor = engine::Color::Clear();
    std::vector<Cloud> clouds;
};

}  // namespace WeatherPlugin
