/*
 * Keeps UI objects in place relative to their parents' rectangles. Sizes are worked out on demand,
 * but positions are stored, so a change to anchors, pivot or size has to run `Settle` over the
 * object and the rectangles below it.
 */
#include "engine/ui/UiRect.h"

namespace engine {

void UiRect::Describe(Fields& fields) {
    std::optional<Vec2> anchor;
    bool stretch = false;
    fields("anchor", anchor);
    fields("stretch", stretch);
    // The shorthands come first, so that the explicit anchors read below can override them.
    if (anchor) anchorMin = anchorMax = *anchor;
    if (stretch) {
        anchorMin = Vec2{0};
        anchorMax = Vec2{1};
    }
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("size", sizeOffset);
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
    return parent ? parent->Area() : Rect{};
}

void UiRect::Settle(Object& object) {
    auto* rect = object.Get<UiRect>();
    if (!rect) return;
    const Rect parent = rect->ParentArea();
    const Vec2 point =
        parent.Min() + parent.Size() * (rect->anchorMin + (rect->anchorMax - rect->anchorMin) * rect->pivot);
    if (point != rect->anchorPoint) {
        // Read before `anchorPoint` changes, since it is measured from the old point.
        const Vec2 anchored = rect->AnchoredPosition();
        rect->anchorPoint = point;
        rect->SetAnchoredPosition(anchored);
    }
    // Children are visited even if this point stayed, because the size may have changed.
    for (Object* child : object.Children()) Settle(*child);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Settle(Owner());
}

void UiRect::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) Settle(Owner());
}

void UiRect::SetSizeOffset(Vec2 value) {
    if (std::exchange(sizeOffset, value) != value) Settle(Owner());
}

void UiRect::SetOffsetMax(Vec2 offset) {
    const Vec2 growth = offset - OffsetMax();
    SetSizeOffset(sizeOffset + growth);
    // Growth of 10 with pivot 0.5 moves the pivot by 5, so the low corner stays.
    SetAnchoredPosition(AnchoredPosition() + growth * pivot);
}

}  // namespace engine
