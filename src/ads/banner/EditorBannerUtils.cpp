/*
 * Picks the measured device whose shape is nearest, scales its banner to the given screen, and
 * places the result by the anchor that `BannerListener` uses. The preview draws a button over that
 * rectangle.
 */
#include "ads/banner/EditorBannerUtils.h"

#include <algorithm>
#include <array>

#include "ads/banner/BannerListener.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Gui.h"

namespace ZUB::ADS {
namespace {

using engine::Screen;
using engine::Vec2;

constexpr float StandardWidth = 320;
constexpr float AdaptiveHeight = 50;
constexpr float SmartHeight = 40;

float LongSide(Vec2 size) { return std::max(size.x, size.y); }

}  // namespace

// `banner_scale` is pixels per unit of standard width: a 640 pixel banner gives 640 / 320 = 2.
EditorBannerUtils::BannerProp::BannerProp(Vec2 banner_size, Vec2 resolution)
    : aspect(resolution.x / resolution.y),
      banner_scale(banner_size.x / StandardWidth),
      resolution(resolution) {}

// Compares long sides, so turning the screen does not change the scale.
float EditorBannerUtils::BannerProp::GetScreenScale(Vec2 screen) const {
    return LongSide(screen) / LongSide(resolution);
}

Vec2 EditorBannerUtils::BannerProp::GetAdSizeOnScreen(AdSize ad_size, Vec2 screen) const {
    // On a 2560x1280 screen, the 1280x640 device gives 2 * 2 = 4, so a 320x50 banner becomes
    // 1280x200 pixels.
    const float scale = GetScreenScale(screen) * banner_scale;
    if (ad_size == AdSize::Adaptive_banner) return {Screen::Size().x, scale * AdaptiveHeight};
    // A zero size is measured as a smart banner here, though `DrawBannerRectGUI` replaces it with
    // 320x50 first.
    if (ad_size == AdSize::Smart_banner || ad_size == AdSize{})
        return {Screen::Size().x, scale * SmartHeight};
    return ad_size.ToVector2() * scale;
}

EditorBannerUtils::BannerProp EditorBannerUtils::GetBannerProp(float aspect) {
    // Widest first, since of two that are equally near the wider one counts.
    const std::array banner_aspects{
        BannerProp(Vec2{480, 75} * 1.1F, {1110, 540}),
        BannerProp({640, 100}, {1280, 640}),
        BannerProp(Vec2{960, 150} * 1.1F, {1920, 1080}),
        BannerProp({480, 75}, {800, 480}),
        BannerProp({640, 100}, {2048, 1536}),
    };
    // Returns the first of equal minimums, which is why the order above counts. For 1.9 the
    // distances to the first three are about 0.16, 0.1 and 0.12, so the 1280x640 device wins.
    return std::ranges::min(banner_aspects, {},
                            [=](const BannerProp& prop) { return std::abs(prop.aspect - aspect); });
}

Vec2 EditorBannerUtils::GetAdSizeForScreen(AdSize ad_size, Vec2 screen) {
    // Long side over short side, so 1080x1920 and 1920x1080 both give about 1.78.
    return GetBannerProp(LongSide(screen) / std::min(screen.x, screen.y)).GetAdSizeOnScreen(ad_size, screen);
}

Vec2 EditorBannerUtils::GetAdSizeForCurrentScreen(AdSize ad_size) {
    return GetAdSizeForScreen(ad_size, Screen::Size());
}

Vec2 EditorBannerUtils::GetBannerTopLeftCorner(AdPosition ad_position, Vec2 ad_size_px) {
    if (ad_position == AdPosition::Undefined) return {0, 0};
    const Vec2 anchor = BannerListener::GetAnchor(ad_position);
    // Anchors count from the bottom and these corners from the top, hence 1 - y. For a 1056x165
    // banner at Bottom_Centered on 1920x1080, the free space (864, 915) times (0.5, 1) gives (432,
    // 915).
    return (Screen::Size() - ad_size_px) * Vec2{anchor.x, 1 - anchor.y};
}

engine::Rect EditorBannerUtils::GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect) {
    const Vec2 pixels = aspect == 0 ? GetAdSizeForCurrentScreen(banner_size)
                                    : GetBannerProp(aspect).GetAdSizeOnScreen(banner_size, Screen::Size());
    const Vec2 corner = GetBannerTopLeftCorner(banner_pos, pixels);
    return engine::Rect::Between(corner, corner + pixels);
}

void EditorBannerUtils::DrawBannerRectGUI(engine::Gui& gui, AdSize banner_size, AdPosition banner_pos,
                                          float aspect, engine::Color color, const std::string& label,
                                          float fontSize) {
    if (banner_size == AdSize{}) banner_size = AdSize::Standard_banner_320x50;
    const engine::Color before = gui.GetColor();
    gui.SetColor(color == engine::Color{0, 0, 0, 0} ? engine::Color::White() : color);
    // Follows `SetColor`, which would otherwise overwrite the alpha.
    gui.SetAlpha(0.5F);
    gui.Button(GetBannerRect(banner_size, banner_pos, aspect),
               label + banner_size.ToString() + "\nDebug content overlap at\n4:3 and 37x18 ratios", fontSize);
    // Restores the caller's colour, so that later drawing is not tinted.
    gui.SetColor(before);
}

}  // namespace ZUB::ADS
