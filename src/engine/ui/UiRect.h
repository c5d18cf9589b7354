#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The rectangle of a UI object, held by anchors to that of its parent. Anchors and the pivot are fractions
/// from the bottom left. The object's local position is always where the pivot is, so it may be tweened; in
/// scene data, "position" is the anchored position.
class UiRect final : public Component {
public:
    void Describe(Fields& fields) override;
    int Order() const override { return -900; }
    void Awake() override { Settle(Owner()); }

    /// In the object's own space.
    Rect Area() const { return Rect::Between(-pivot * Size(), (1.0F - pivot) * Size()); }
    Vec2 Size() const { return ParentArea().Size() * (anchorMax - anchorMin) + sizeOffset; }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// How much larger it is than the space between its anchors.
    Vec2 SizeOffset() const { return sizeOffset; }
    /// From the point between the anchors that corresponds to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint; }

    /// Each of these keeps the other values.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeOffset(Vec2 value);
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(anchorPoint + position); }

    /// Of the top right corner from its anchor; setting it leaves the opposite corner alone.
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeOffset * (1.0F - pivot); }
    void SetOffsetMax(Vec2 offset);

private:
    /// Moves the rectangles at and below `object` with their anchors.
    static void Settle(Object& object);
    Rect ParentArea() const;

    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 sizeOffset{0};
    /// In the parent's space, as last applied to the local position.
    Vec2 anchorPoint{0};
};

}  // namespace engine
