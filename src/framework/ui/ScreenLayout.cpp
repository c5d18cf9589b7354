/*
 * Places objects by the camera's view and fits the camera to the screen's shape. OffsetSpace turns
 * an alignment into an origin and a unit length for each axis; CalculatePosition maps an offset
 * through it, and CalculateOffsetForPosition goes the other way. SmartAspectRatio changes the
 * camera's size in its Awake, so a place worked out before that belongs to the old view.
 */
#include "framework/ui/ScreenLayout.h"

namespace ZUB {

using namespace engine;

namespace {

/// Where offsets count from, and how long one unit of offset is; an axis without alignment has no length.
Affine OffsetSpace(const Camera& camera, Alignment::hAlignment horizontal, Alignment::vAlignment vertical) {
    // By the value of either enum: none, the left or top edge, the centre, the other edge, the centre.
    constexpr std::array Sides{0.0F, -1.0F, 0.0F, 1.0F, 0.0F};
    const auto h = static_cast<std::size_t>(horizontal);
    const auto v = static_cast<std::size_t>(vertical);
    const Vec2 half = camera.View().Size() / 2.0F;
    const auto unit = [&](std::size_t kind, float relative) {
        return kind == 0 ? 0 : kind + 1 == Sides.size() ? relative : 1;
    };
    // The vertical side is negated because the enum begins at the top while y grows upwards. In a
    // view of 20 by 10 centred on 0, right and top give the origin (10, 5) with units of 1, and
    // centerRelative gives the origin (0, 0) with units of 10 and 5.
    return Affine::Pose(camera.View().Center() + half * Vec2{Sides.at(h), -Sides.at(v)}, 0,
                        {unit(h, half.x), unit(v, half.y)});
}

}  // namespace

Camera* GetScreen::FindCamera() {
    // Without any camera this returns the null main one.
    if (Camera::Main() || Camera::All().empty()) return Camera::Main();
    const auto named = std::ranges::find_if(
        Camera::All(), [](Camera* camera) { return camera->Owner().name == "Main Camera"; });
    return named == Camera::All().end() ? Camera::All().front() : *named;
}

void Alignment::Describe(Fields& fields) {
    fields("awakeApply", awakeApply);
    fields("relative", relative);
    fields("vAlign", vAlign);
    fields("hAlign", hAlign);
    fields("xOffset", offset.x);
    fields("yOffset", offset.y);
}

void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    // Exactly one of Awake and Start does the placing, so a later change of the view does not move
    // the object.
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() const {
    Owner().SetPosition(CalculatePosition(Owner().Position(), GetScreen::Viewer(),
                                          relative ? hAlignment::centerRelative : hAlign,
                                          relative ? vAlignment::centerRelative : vAlign, offset));
}

// The offset is worked out for the same sides that SetAlignment will use, so in an unchanged view
// that call gives back the present place.
void Alignment::GetRelativePosition() {
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    offset = CalculateOffsetForPosition(Owner().Position(), GetScreen::Viewer(), hAlign, vAlign);
}

Vec2 Alignment::CalculatePosition(Vec2 current, const Camera& camera, hAlignment horizontal,
                                  vAlignment vertical, Vec2 offset) {
    const Vec2 aligned = OffsetSpace(camera, horizontal, vertical).Point(offset);
    // For none the aligned value would be the middle of the view, so the current coordinate is
    // taken instead.
    return {horizontal == hAlignment::none ? current.x : aligned.x,
            vertical == vAlignment::none ? current.y : aligned.y};
}

Vec2 Alignment::CalculateOffsetForPosition(Vec2 position, const Camera& camera, hAlignment horizontal,
                                           vAlignment vertical) {
    const Affine space = OffsetSpace(camera, horizontal, vertical);
    const Vec2 distance = position - space.origin;
    // An axis without alignment has length 0 and gets offset 0 instead of a division by zero. In a
    // view 20 wide centred on 0, x = 5 gives 0.5 for centerRelative and -5 from the right edge.
    return {space.x.x == 0 ? 0 : distance.x / space.x.x, space.y.y == 0 ? 0 : distance.y / space.y.y};
}

void SmartAspectRatio::Aspect::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("type", type);
}

void SmartAspectRatio::Describe(Fields& fields) {
    fields("defaultAspectX", defaultAspectX);
    fields("defaultAspectY", defaultAspectY);
    fields("aspects", aspects);
}

void SmartAspectRatio::Awake() {
    const float aspect = Camera::Aspect();
    // The long side over the short one, so that portrait and landscape share one table.
    const float ratio = std::max(aspect, 1 / aspect);
    const float usual = defaultAspectX / defaultAspectY;
    if (std::abs(ratio - usual) < 1e-5F) return;

    const auto hundredths = static_cast<int>(std::nearbyint(ratio * 100));
    // The first row that is not above the screen's ratio wins, so rows must run from the longest
    // shape down. A screen of 1366 by 768 gives 178, passes over 18:9 with 200 and takes 16:9 with
    // 177. A ratio below the last row leaves the size alone.
    const auto row = std::ranges::find_if(
        aspects, [=](const Aspect& entry) { return entry.x * 100 / entry.y <= hundredths; });
    if (row != aspects.end() && row->type != 0) {
        auto& camera = Owner().Require<Camera>();
        // At 16:10 with type 2, a size of 5 becomes 5 * 1.778 / 1.6, about 5.56, which keeps the
        // width.
        camera.size = SizeForAspect(camera.size, aspect, row->type, aspect > 1 ? usual : 1 / usual);
    }
    Destroy();
}

}  // namespace ZUB
