#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Slides a larger child under its own rectangle along one axis: by drag, with some coasting, or by the
/// wheel.
class ScrollView final : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnTouched() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { dragging = false; }

    /// From 0, where the content's left or bottom end shows, to 1.
    float Position() const;
    void SetPosition(float position);
    /// The share of the content that shows.
    float VisibleShare() const;

    Ref<UiRect> content;
    bool vertical = false;
    Event<> onTouched;

private:
    void LateUpdate() override;
    int Axis() const { return vertical ? 1 : 0; }
    /// How far the content's low end lies beyond the view's, and the most that it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);

    float velocity = 0;
    bool dragging = false;
};

/// An upright bar whose handle shows, and moves, a scroll view. It hides while all of the content shows.
class ScrollBar final : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;

    Ref<ScrollView> view;
    Ref<UiRect> handle;

private:
    void LateUpdate() override;
};

/// A drag's step in the space of `object`.
Vec2 LocalDelta(const Object& object, const PointerEvent& event);

}  // namespace engine
