/*
 * Scrolls content by moving its local position against the view's rectangle, along one axis.
 * Everything goes through `SetOffset`, which holds the limits: drags, coasting, the wheel and the
 * bar. The bar keeps no position of its own: it reads the view's each frame and writes to it when
 * dragged.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

namespace engine {

Vec2 LocalDelta(const Object& object, const PointerEvent& event) {
    return (Canvas::ToScreen(object) * object.LocalToWorld()).Inverse().Direction(event.delta);
}

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields("vertical", vertical);
    fields("onTouched", onTouched);
}

// Negative when the content is smaller than the view.
float ScrollView::Range() const { return (content->Size() - Owner().Require<UiRect>().Size())[Axis()]; }

float ScrollView::Offset() const {
    const Vec2 contentStart = Vec2(content->Owner().LocalPosition()) + content->Area().Min();
    return (Owner().Require<UiRect>().Area().Min() - contentStart)[Axis()];
}

void ScrollView::SetOffset(float offset) {
    // Content that is smaller than the view rests at the top of it, or in the middle of a row.
    const float range = Range();
    // With a view of 300 and content of 100 the range is -200. Upright, the offset -200 puts the
    // top ends together; in a row, -100 leaves 100 on either side.
    offset = range > 0 ? std::clamp(offset, 0.0F, range) : range / (vertical ? 1.0F : 2.0F);
    Vec3 position = content->Owner().LocalPosition();
    position[Axis()] += Offset() - offset;
    content->Owner().SetLocalPosition(position);
}

float ScrollView::Position() const { return Range() > 0 ? Clamp01(Offset() / Range()) : 0; }

void ScrollView::SetPosition(float position) {
    velocity = 0;
    SetOffset(position * Range());
}

// Content of 1000 in a view of 300 has a range of 700, which gives 1 - 0.7 = 0.3.
float ScrollView::VisibleShare() const { return Range() > 0 ? 1 - Range() / content->Size()[Axis()] : 1; }

void ScrollView::OnTouched() {
    velocity = 0;
    onTouched.Invoke();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    constexpr float Smoothing = 0.3F;
    const float step = -LocalDelta(Owner(), event)[Axis()];
    dragging = true;
    // Speed in units per second, smoothed over the drag's events. The lower bound on the time
    // keeps a very short frame from giving a huge speed.
    velocity = Lerp(velocity, step / std::max(Time::RealDelta(), Time::FixedStep), Smoothing);
    SetOffset(Offset() + step);
}

void ScrollView::LateUpdate() {
    constexpr float UnitsPerNotch = 60;
    constexpr float Friction = 5;
    if (dragging || !content) return;
    // The exponential makes the slowing independent of the frame rate: after 0.2 seconds about 37%
    // of the speed is left.
    velocity *= std::exp(-Friction * Time::RealDelta());
    SetOffset(Offset() + velocity * Time::RealDelta() +
              Input::Wheel() * (vertical ? UnitsPerNotch : -UnitsPerNotch));
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // The way that the handle can go. On a bar of 200 with a share of 0.3 it is 140, so a drag of
    // 14 moves the position by 0.1.
    const float travel = Owner().Require<UiRect>().Size().y * (1 - view->VisibleShare());
    if (travel > 0) view->SetPosition(view->Position() + LocalDelta(Owner(), event).y / travel);
}

void ScrollBar::LateUpdate() {
    if (!view || !handle) return;
    const float bottom = view->Position() * (1 - view->VisibleShare());
    handle->SetAnchors({0, bottom}, {1, bottom + view->VisibleShare()});
    const bool needed = view->VisibleShare() < 1;
    handle->Owner().SetActive(needed);
    if (auto* track = Owner().Get<Graphic>()) track->SetEnabled(needed);
}

}  // namespace engine
