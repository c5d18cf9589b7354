/*
 * Keeps a fixed pool of clouds drifting left past the camera and reuses each one on the right once
 * it has left the view. Awake builds the pool; Init measures the view, scatters the clouds and
 * draws their speeds before the base class applies the weather. From then on Update moves and
 * recycles them, LateUpdate holds the container at the camera's height, and SetCloudsParams tints
 * and scales the pool. Methods that take an index reach their clouds through Chosen.
 */
#include "weather/scenery/CloudsControler.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace WeatherPlugin {
namespace {

using engine::Object;
using engine::Random;
using engine::Tween;
using engine::Vec2;

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void CloudsControler::Describe(engine::Fields& fields) {
    fields("CloudsCount", CloudsCount);
    fields("paralax_y_shift", paralax_y_shift);
    fields("paralax_value", paralax_value);
    fields("margin", margin);
    fields("offset", offset);
    fields("position_range", position_range);
    fields("velocity_range", velocity_range);
    fields("alpha_range", alpha_range);
    fields("Cam", Cam);
    fields.Required("CloudTemplates", CloudTemplates);
}

void CloudsControler::Awake() {
    if (!Cam) Cam = engine::Camera::Current();
    for (int i = 0; i < CloudsCount; ++i) {
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(CloudTemplates.size())));
        // The place given here is provisional: Init scatters the clouds before they are first
        // moved.
        clouds.push_back(
            {CreateCloudObject(CloudTemplates.at(pick), true, {0, 0, 0}).Require<engine::Renderer>()});
    }
}

Object& CloudsControler::CreateCloudObject(const engine::Template& obj, bool defaultPos, engine::Vec3 pos) {
    return obj.Instantiate(&Owner(), [&](Object& cloud) {
        // With defaultPos the cloud goes to `pos`, otherwise to the x and y of its own local
        // position. The depth is the container's in both cases.
        cloud.SetPosition(engine::Vec3{Vec2{defaultPos ? pos : cloud.LocalPosition()}, Owner().Position().z});
        cloud.SetRotation(0);
    });
}

void CloudsControler::Init() {
    ScreenHalfWidth = Cam->size * engine::Camera::Aspect();
    // Taken afresh on enabling, or the first Update could mistake the way the camera went
    // meanwhile for a cut.
    lastCameraX = Cam->Owner().Position().x;
    Scatter();
    SetCloudSpeed(AllClouds);
    EnvironmentBase::Init();
}

void CloudsControler::Scatter() {
    LateUpdate();  // first, or the container would carry the clouds to the camera's height a second time
    RepositionCloud(AllClouds);
}

void CloudsControler::Update() {
    const float cameraX = Cam->Owner().Position().x;
    // After a cut, such as to a level's start, the clouds left behind would all come back in one clump.
    if (std::abs(cameraX - std::exchange(lastCameraX, cameraX)) > margin + offset) Scatter();

    const float LeftBound = cameraX - ScreenHalfWidth - margin;
    // CloudsCount must still be the number Awake built the pool with, as Chosen throws on an index
    // beyond it.
    for (int i = 0; i < CloudsCount; ++i) {
        const Cloud& cloud = Chosen(i).front();
        Object& object = cloud.renderer->Owner();
        object.SetPosition(Vec2{object.Position()} - Vec2{cloud.speed * engine::Time::Delta(), 0});
        if (object.Position().x >= LeftBound) continue;
        RepositionCloud(i);
        SetCloudSpeed(i);
        if (CloudsColor == engine::Color::Clear()) continue;  // no weather yet: it keeps its template's look
        // The cloud now waits outside the view, so its new look can be applied at once, without a
        // transition.
        ColorClouds(i, 0);
        ScaleClouds(i, 0);
    }
}

// Every frame rather than every physics step, or the clouds would shiver against a camera that moves
// smoothly.
void CloudsControler::LateUpdate() {
    Owner().SetPosition(Vec2{Owner().Position().x, Cam->Owner().Position().y});
}

std::span<CloudsControler::Cloud> CloudsControler::Chosen(int index) {
    return index == AllClouds ? std::span(clouds) : std::span(&clouds.at(static_cast<std::size_t>(index)), 1);
}

void CloudsControler::SetCloudsParams(const WeatherConditions& cond, float transitionTime) {
    if (cond.clouds_color == CloudsColor) return;
    CloudsColor = cond.clouds_color;
    CloudsScale = cond.clouds_scale_range;
    ColorClouds(AllClouds, TransitionTime(transitionTime));
    ScaleClouds(AllClouds, TransitionTime(transitionTime));
}

void CloudsControler::RepositionCloud(int index) {
    const Vec2 camera = Cam->Owner().Position();
    // With a half width of 16 and the default margin and offset, a recycled cloud lands 21 to 31
    // units right of the camera, beyond the edge at 16. For the whole pool the range starts at -11
    // instead, so that the view itself is filled too.
    const float nearest = (index == AllClouds ? -ScreenHalfWidth : ScreenHalfWidth) + margin;
    for (const Cloud& cloud : Chosen(index)) {
        const float x = Random::Range(nearest, ScreenHalfWidth + margin + offset);
        cloud.renderer->Owner().SetPosition(camera + Vec2{x, Draw(position_range)});
    }
}

void CloudsControler::SetCloudSpeed(int index) {
    for (Cloud& cloud : Chosen(index)) cloud.speed = Draw(velocity_range);
}

void CloudsControler::ColorClouds(int index, float transitionTime) {
    for (const Cloud& cloud : Chosen(index)) {
        const engine::Color color = CloudsColor.WithAlpha(Draw(alpha_range));
        // The tint is tweened on the renderer and the scale on the object, so ending one leaves
        // the other running.
        Tween::KillAllOf(*cloud.renderer);
        if (transitionTime > 0) {
            cloud.renderer->TintTo(color, transitionTime);
        } else {
            cloud.renderer->SetColor(color);
        }
    }
}

void CloudsControler::ScaleClouds(int index, float transitionTime) {
    for (const Cloud& cloud : Chosen(index)) {
        Object& object = cloud.renderer->Owner();
        // One draw serves both axes, which keeps the cloud's proportions.
        const Vec2 scale{Draw(CloudsScale)};
        Tween::KillAllOf(object);
        if (transitionTime > 0) {
            Tween::Scale(object, scale, transitionTime);
        } else {
            object.SetLocalScale(scale);
        }
    }
}

void CloudsControler::MoveBackground(float shift_x, float shift_y, float /*CamPos_x*/, float CamPos_y,
                                     float max_paralax) {
    // Only a positive shift_x counts: at the default paralax_value a shift of 3 moves the
    // container 0.6 to the left, and a negative one leaves x alone.
    const float x = Owner().Position().x - paralax_value * std::max(shift_x, 0.0F);
    const float y = paralax_y_shift * (1 - shift_y) * (1 - paralax_value / max_paralax) + CamPos_y;
    Owner().SetPosition(Vec2{x, y});
}

}  // namespace WeatherPlugin
