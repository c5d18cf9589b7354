#pragma once

#include <initializer_list>

#include "engine/ui/Controls.h"

namespace ZUB {

struct RectTransformUtils {
    /// Without moving it on screen.
    static void CenterPivot(engine::UiRect& rect);
    static engine::Vec2 MultiplyV2(std::initializer_list<engine::Vec2> vectors);
};

/// Base of components that act on the button of their object. A subclass's `Awake` calls this one's.
class ButtonClickHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("center_pivot", center_pivot); }
    void Awake() override;

protected:
    virtual void OnButtonClick() = 0;

    bool center_pivot = true;
    engine::Ref<engine::Button> button;
};

/// The same for a toggle.
class ToggleButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("center_pivot", center_pivot); }
    void Awake() override;

    void SetToggle(bool on) const { toggle->SetOn(on); }

protected:
    virtual void OnValueChanged(bool on) = 0;

    bool center_pivot = true;
    engine::Ref<engine::Toggle> toggle;
};

/// Base of components that act on a click of their object, unless a control on it is not interactable.
class PointerClickBase : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& eventData) override;

protected:
    virtual void Click(const engine::PointerEvent& eventData) = 0;
};

class PointerClickHandler final : public PointerClickBase {
public:
    using Clicks = engine::Event<const engine::PointerEvent&>;

    void Describe(engine::Fields& fields) override { fields("click", click); }

    PointerClickHandler& OnClick(Clicks::Handler action) {
        click.Add(std::move(action));
        return *this;
    }

    Clicks click;

private:
    void Click(const engine::PointerEvent& eventData) override { click.Invoke(eventData); }
};

/// A full-screen click catcher that anything may listen to.
class CanvasBlocker final : public engine::Component, public engine::PointerHandler {
public:
    static engine::Event<bool>& OnCanvasLocked();
    static engine::Event<>& OnClick();

    void OnEnable() override { OnCanvasLocked().Invoke(true); }
    void OnDisable() override { OnCanvasLocked().Invoke(false); }
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { OnClick().Invoke(); }
};

/// Opens a link: by default the maker's site.
class OpenURL final : public PointerClickBase {
public:
    void Describe(engine::Fields& fields) override { fields("URL", URL); }

private:
    void Click(const engine::PointerEvent& eventData) override;

    std::optional<std::string> URL;
};

}  // namespace ZUB
