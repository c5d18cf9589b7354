#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct PointerEvent {
    int finger = 0;
    /// Pixels from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// For components that take presses. A press goes to the nearest object, from the graphic that was touched
/// upwards, that has any. Every `OnPointerDown` is followed by an `OnPointerUp`, whatever happens meanwhile.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger left from the same object and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For components that are dragged, by one finger at a time. The nearest one upwards takes the drag.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A finger has come down on it, and may or may not drag.
    virtual void OnTouched() {}
    /// At every frame from when the finger has moved far enough.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag() {}
};

/// Hands touches to the UI. That works without any such component; a disabled one stops new presses.
class EventSystem final : public Component {
public:
    void Awake() override;

    /// The newest one, or null.
    static EventSystem* Current();
    /// Makes sure that touches are handed out.
    static void Wake();

    /// Whether a touch at that pixel lands on any UI, retained or immediate.
    static bool IsOverUi(Vec2 pixel);
    /// The object that a press there would go to, or null.
    static Object* PressTargetAt(Vec2 pixel);

    /// The object that was pressed last, unless set.
    static Object* Selected();
    static void Select(Object* object);
};

}  // namespace engine
