/*
 * Connects clicks and toggle changes to component methods, so that a subclass has to supply just
 * the reaction. The button and toggle bases subscribe in Awake and prepare their object there,
 * while the pointer base filters clicks before passing them on. CanvasBlocker reports through
 * events shared by all blockers.
 */
#include "framework/ui/Clicks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Service.h"
#include "engine/device/Device.h"

namespace ZUB {

using namespace engine;

namespace {

// One shared instance, so a listener can subscribe before any blocker exists and need not know
// which one was clicked.
struct BlockerEvents {
    Event<bool> locked;
    Event<> click;
};

void PrepareControl(const Object& control, bool center_pivot) {
    if (auto* animator = control.Get<Animator>())
        animator->SetRealTime(true);  // buttons also move in a pause
    if (auto* rect = control.Get<UiRect>(); rect && center_pivot) RectTransformUtils::CenterPivot(*rect);
}

}  // namespace

void RectTransformUtils::CenterPivot(UiRect& rect) {
    constexpr Vec2 Middle{0.5F};
    // Moving the pivot alone would shift the rect, so the position moves by the same distance. For
    // a pivot of (0, 0), a size of 100 by 40 and a scale of 1, that is (50, 20).
    const Vec2 shift = MultiplyV2({Middle - rect.Pivot(), rect.Size(), rect.Owner().LocalScale()});
    const Vec2 position = Vec2(rect.Owner().LocalPosition()) + shift;
    rect.SetPivot(Middle);
    rect.Owner().SetLocalPosition(position);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> vectors) {
    Vec2 product{1};
    for (const Vec2 factor : vectors) product *= factor;
    return product;
}

void ButtonClickHandler::Awake() {
    button = Owner().Require<Button>();
    button->onClick.Add({this, &ButtonClickHandler::OnButtonClick});
    PrepareControl(Owner(), center_pivot);
}

void ToggleButton::Awake() {
    toggle = Owner().Require<Toggle>();
    toggle->onValueChanged.Add({this, &ToggleButton::OnValueChanged});
    PrepareControl(Owner(), center_pivot);
}

void PointerClickBase::OnPointerClick(const PointerEvent& eventData) {
    const auto* selectable = Owner().Get<Selectable>();
    if (!selectable || selectable->interactable) Click(eventData);
}

Event<bool>& CanvasBlocker::OnCanvasLocked() { return Service<BlockerEvents>().locked; }
Event<>& CanvasBlocker::OnClick() { return Service<BlockerEvents>().click; }

void OpenURL::Click(const PointerEvent& /*eventData*/) {
    Device::OpenUrl(URL.value_or(Device::ServiceSetting("site_url")));
}

}  // namespace ZUB
