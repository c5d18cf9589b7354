/*
 * Enabled cameras share one list, from which the static lookups choose; what a camera shows
 * follows from its owner's position, its size and the screen's proportions.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Service.h"
#include "engine/graphics/Screen.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Camera*> live;
};

}  // namespace

void Camera::Describe(Fields& fields) {
    fields("size", size);
    fields("background", background);
}

void Camera::OnEnable() { Service<Cameras>().live.push_back(this); }
void Camera::OnDisable() { std::erase(Service<Cameras>().live, this); }

const std::vector<Camera*>& Camera::All() { return Service<Cameras>().live; }

Camera* Camera::Main() {
    const auto main =
        std::ranges::find_if(All(), [](Camera* camera) { return camera->Owner().HasTag("MainCamera"); });
    return main == All().end() ? nullptr : *main;
}

Camera* Camera::Current() {
    Camera* main = Main();
    // Without a main camera the one enabled last steps in; the test for an empty list comes first
    // because back() needs an element.
    return main || All().empty() ? main : All().back();
}

float Camera::Aspect() { return Screen::Size().x / Screen::Size().y; }

Rect Camera::View() const {
    const Vec2 center = Owner().Position();
    const Vec2 reach{size * Aspect(), size};
    return Rect::Between(center - reach, center + reach);
}

Affine Camera::WorldToScreen() const {
    // At size 9 on a screen 720 pixels high, 720 / 18 gives 40 pixels per unit.
    const float pixelsPerUnit = Screen::Size().y / (2 * size);
    return Affine::Pose(-View().Min() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

}  // namespace engine
