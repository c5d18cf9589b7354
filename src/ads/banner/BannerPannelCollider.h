#pragma once

#include "ads/banner/BannerListener.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"

namespace ZUB::ADS {

/// Lays its object's box collider over the banner, where it can catch the touches meant for it.
class BannerPannelCollider final : public BannerListener {
public:
    void Describe(engine::Fields& fields) override { fields("margin", margin); }
    void Awake() override;

private:
    void BannerUpdated(engine::Vec2 sz, engine::Vec2 anchor) override;

    /// Extra width and height, as a fraction of the banner's height.
    float margin = 0.2F;
    engine::Ref<engine::BoxCollider> collider2d;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace ZUB::ADS
