#pragma once

#include <string>

#include "ads/AdStatus.h"
#include "engine/core/Math.h"

namespace engine {
class Gui;
}

namespace ZUB::ADS {

/// Estimates from a few real devices how much of the screen a banner takes, and previews it. Rectangles are
/// pixels from the screen's top left.
class EditorBannerUtils {
public:
    /// A standard banner as measured on one device.
    struct BannerProp {
        BannerProp(engine::Vec2 banner_size, engine::Vec2 resolution);
        float GetScreenScale(engine::Vec2 screen) const;
        engine::Vec2 GetAdSizeOnScreen(AdSize ad_size, engine::Vec2 screen) const;

        float aspect;
        float banner_scale;
        engine::Vec2 resolution;
    };

    /// The device nearest to that shape.
    static BannerProp GetBannerProp(float aspect);
    static engine::Vec2 GetAdSizeForScreen(AdSize ad_size, engine::Vec2 screen);
    static engine::Vec2 GetAdSizeForCurrentScreen(AdSize ad_size);
    static engine::Vec2 GetBannerTopLeftCorner(AdPosition ad_position, engine::Vec2 ad_size_px);
    /// As on a device of that aspect; 0 for the screen's own.
    static engine::Rect GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect);
    /// A half-clear button in the banner's place. A colour of all zeros means white.
    static void DrawBannerRectGUI(engine::Gui& gui, AdSize banner_size, AdPosition banner_pos, float aspect,
                                  engine::Color color, const std::string& label, float fontSize);
};

}  // namespace ZUB::ADS
