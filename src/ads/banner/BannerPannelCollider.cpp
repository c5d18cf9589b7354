/*
 * Converts the banner's pixel area to world units, moves the owner to the banner's anchor point on
 * the screen and fits the box around it.
 */
#include "ads/banner/BannerPannelCollider.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Object.h"

namespace ZUB::ADS {

using engine::Vec2;

void BannerPannelCollider::Awake() {
    collider2d = Owner().Get<engine::BoxCollider>();
    mainCamera = engine::Camera::Current();
}

void BannerPannelCollider::BannerUpdated(Vec2 sz, Vec2 anchor) {
    if (!collider2d) return;
    const auto toWorld = [this](Vec2 pixel) {
        return mainCamera ? mainCamera->ScreenToWorldPoint(pixel) : Vec2{0};
    };
    // Subtracting the origin turns a point into a length. Without a camera both are zero, so the
    // box ends up disabled.
    const Vec2 size = toWorld(sz) - toWorld(Vec2{0});
    Owner().SetPosition(engine::Vec3{toWorld(anchor * engine::Screen::Size()), 0});

    // The physics has no empty boxes.
    const bool hasArea = size.x > 0 && size.y > 0;
    // The offset moves the box inwards from the anchor. For a 6 by 1 banner with anchor (0.5, 0)
    // it is (0, 0.5), and a margin of 0.2 makes the box 6.2 by 1.2.
    if (hasArea) collider2d->SetBox(size * (0.5F - anchor), size + margin * size.y);
    collider2d->SetEnabled(hasArea);
}

}  // namespace ZUB::ADS
