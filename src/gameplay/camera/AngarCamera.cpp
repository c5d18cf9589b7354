/*
 * Keeps a camera over a truck and widens its view as the ground gets farther away. Init supplies
 * the target, without which both updates do nothing; from then on Update chooses the view size and
 * LateUpdate moves the object.
 */
#include "gameplay/camera/AngarCamera.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Tween.h"
#include "gameplay/Layers.h"

namespace gameplay {

using namespace engine;

namespace {

constexpr float OpeningSize = 15;
constexpr float WidestSize = 30;

}  // namespace

void AngarCamera::Describe(Fields& fields) {
    fields.Required("carCamera", carCamera);
    fields("offSetCamera", offSetCamera);
    fields("koef", koef);
    fields("y", y);
    fields("yMinLimit", yMinLimit);
    fields("yMaxLimit", yMaxLimit);
    fields("distanceMin", distanceMin);
    fields("distanceMax", distanceMax);
}

void AngarCamera::Init(Object& truck) {
    isEnabled = true;
    target = truck;
    UpdateSizeCamera(OpeningSize);
    Tween::After(*this, 2, {this, &AngarCamera::StartCamera});
    // Places the camera at once instead of leaving it at its old spot until the next LateUpdate.
    Follow();
}

void AngarCamera::ZoomTo(float size, float seconds) {
    Tween::Field(*carCamera, carCamera->size, size, seconds);
}

void AngarCamera::Update() {
    if (!target) return;
    const auto hit =
        Physics::Raycast(target->Position(), {2, -2}, 2 * WidestSize * koef, LayerMask::Of(layers::Ground));
    // A ray that finds no ground keeps the last known distance.
    if (hit) distanceToGround = hit->distance;

    // With `koef` 2, a distance of 40 asks for size 20.
    const float posYS = distanceToGround / koef;
    if (!carIsGround && posYS >= UsualSize && posYS <= WidestSize) {
        flag = true;
        // `flag` is cleared last, once the other conditions hold, so a widened view is brought
        // back by one StartCamera call rather than one per frame.
        ZoomTo(posYS, 2);
    } else if (carIsGround && carCamera->size != UsualSize && std::exchange(flag, false)) {
        StartCamera();
    }
}

void AngarCamera::LateUpdate() {
    if (isEnabled && target) Follow();
}

void AngarCamera::Follow() {
    constexpr float DistancePerNotch = 0.5F;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    // `distance` acts only through the sine of `y`: 10 at 30 degrees lifts the camera by 5.
    distance = std::clamp(distance - DistancePerNotch * Input::Wheel(), distanceMin, distanceMax);
    // Its z stays: in a flat world that would only reorder what hangs on the camera.
    Owner().SetPosition(Vec2(target->Position() + offSetCamera) + Vec2{0, distance * std::sin(Radians(y))});
}

float AngarCamera::ClampAngle(float angle, float min, float max) {
    // Takes back one full turn only: -370 becomes -10 before the limits apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

}  // namespace gameplay
