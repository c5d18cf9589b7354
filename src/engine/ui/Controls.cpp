/*
 * Turns presses and typed text into the state, the look and the events of controls. Selectable
 * keeps the count of fingers and the release time, from which Apply works out the pressed look at
 * each drawing. Button and Toggle act on clicks only while interactable, and InputField polls the
 * selected object and the keys at each update.
 */
#include "engine/ui/Controls.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("showsState", showsState);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) { ++fingers; }

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    --fingers;
    releaseTime = Time::Real();
}

void Selectable::Apply(UiLook& look) const {
    constexpr Color Pressed{0.82F, 0.82F, 0.86F, 1};
    constexpr Vec2 Squash{0.95F, 0.89F};
    constexpr float SpringBackSeconds = 0.15F;
    if (!showsState) return;
    if (!interactable) {
        look.tint = look.tint * Dimmed;
        return;
    }
    // The depth is 1 under a finger and then falls to 0: 0.06 seconds after the release it is 1 -
    // 0.06 / 0.15 = 0.6.
    const float depth =
        fingers > 0 ? 1 : 1 - static_cast<float>(Time::Real() - releaseTime) / SpringBackSeconds;
    if (depth <= 0) return;
    const Vec2 center = Owner().Position();
    look.tint = look.tint * Lerp(Color::White(), Pressed, depth);
    // Moves the centre to the origin, scales there and moves back, so the control shrinks in
    // place.
    look.warp = look.warp * Affine::Pose(center, 0, Lerp(Vec2{1}, Squash, depth)) * Affine::Pose(-center);
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) onClick.Invoke();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("shownWhenOn", shownWhenOn);
    fields("shownWhenOff", shownWhenOff);
    fields("group", group);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // In a group, a click on the toggle that is on leaves it on.
    if (interactable) SetOn(!isOn || group);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    Show();
    // The others go off, and raise their events, before this one raises its own. They are called
    // with false, so they do not come back into this branch.
    if (on && group) {
        for (Toggle* other : group->Owner().GetAllInChildren<Toggle>()) {
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    onValueChanged.Invoke(on);
}

void Toggle::Show() const {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

void InputField::Update() {
    const bool wasEditing = std::exchange(editing, EventSystem::Selected() == &Owner());
    if (editing) {
        for (const char typed : Input::TypedText()) {
            if (!isPin || (typed >= '0' && typed <= '9')) value += typed;
        }
        // A character ends at its one byte that is not a UTF-8 continuation.
        for (bool erasing = Input::WentDown(KeyCode::Backspace); erasing && !value.empty();
             value.pop_back()) {
            // For the two bytes C3 A9, A9 is a continuation, so the loop goes on and drops C3 as
            // well before it ends.
            erasing = (static_cast<unsigned char>(value.back()) & 0xC0U) == 0x80U;
        }
    }
    if (label) label->text = (isPin ? std::string(value.size(), '*') : value) + (editing ? "|" : "");
    // Enter raises the event but keeps the selection, so leaving the field afterwards raises it
    // again.
    if (editing ? Input::WentDown(KeyCode::Enter) : wasEditing) onEndEdit.Invoke(value);
}

}  // namespace engine
