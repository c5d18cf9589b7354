#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"

namespace engine {

/// A control that looks pressed under a finger, and dimmed while it cannot be used. By itself it is just that
/// look, for objects whose presses another component acts on.
class Selectable : public Component, public PointerHandler, public UiEffect {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Apply(UiLook& look) const override;

    /// The tint of a control that cannot be used: opaque, so that nothing behind it shows through.
    static constexpr Color Dimmed{0.72F, 0.7F, 0.78F, 1};

    bool interactable = true;
    bool showsState = true;

private:
    int fingers = 0;
    double releaseTime = -1;
};

class Button final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

/// Put on their parent, it lets just one of the toggles that name it be on.
class ToggleGroup final : public Component {};

class Toggle final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Show(); }
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that changes it.
    void SetOn(bool on);

    Event<bool> onValueChanged;
    Ref<ToggleGroup> group;

private:
    void Show() const;

    bool isOn = false;
    Ref<Object> shownWhenOn;
    Ref<Object> shownWhenOff;
};

/// One line of typed text. It takes the keys while it is the selected object.
class InputField final : public Selectable {
public:
    void OnEnable() override { showsState = false; }

    const std::string& Value() const { return value; }

    Ref<Text> label;
    /// Digits only, shown as stars.
    bool isPin = false;
    /// At Enter, and when it stops being selected.
    Event<const std::string&> onEndEdit;

private:
    void Update() override;

    std::string value;
    bool editing = false;
};

}  // namespace engine
