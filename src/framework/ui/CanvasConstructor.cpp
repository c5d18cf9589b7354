/*
 * Builds UI trees out of small static steps: AddObject creates a child with a UiRect, and the
 * other builders put components on such a child and return the one a caller is likely to adjust.
 * Buttons, toggles, scroll views and input fields are put together from the same image and text
 * steps. Toggles also get a ChangeToggle, which draws the state and passes changes on to the
 * caller's handler.
 */
#include "framework/ui/CanvasConstructor.h"

namespace ZUB {

using namespace engine;

namespace {

UiRect& AddGroup(const UiRect& parent, bool vertical) {
    UiRect& rect = CanvasConstructor::AddObject(vertical ? "Vertical" : "Horizontal", parent);
    auto& group = rect.Owner().Add<LayoutGroup>();
    group.vertical = vertical;
    group.spacing = 7;
    group.padding = 3;
    return rect;
}

}  // namespace

CanvasConstructor::CanvasConstructor(std::string name, const UiRect& canvas)
    : baseTran(AddObject(std::move(name), canvas, {}, {})), baseObject(baseTran->Owner()) {}

UiRect& CanvasConstructor::CreateCanvas(std::string name, CanvasMode mode, int sortingOrder, Object* parent) {
    Object& object = Object::Create(std::move(name), parent);
    auto& rect = object.Add<UiRect>();
    auto& canvas = object.Add<Canvas>();
    canvas.mode = mode;
    canvas.sortingOrder = sortingOrder;
    return rect;
}

UiRect& CanvasConstructor::AddObject(std::string name, const UiRect& parent) {
    return Object::Create(std::move(name), &parent.Owner()).Add<UiRect>();
}

UiRect& CanvasConstructor::AddObject(std::string name, const UiRect& parent, const Anchors& anchor,
                                     const Rect& rect, Vec2 pivot) {
    UiRect& added = AddObject(std::move(name), parent);
    Place(added, anchor, rect, pivot);
    return added;
}

// The rect is no plain rectangle in the parent: its minimum becomes the anchored position, and its
// size is added to the area the anchors span. A zero rect therefore matches that area exactly.
void CanvasConstructor::Place(UiRect& target, const Anchors& anchor, const Rect& rect, Vec2 pivot) {
    target.SetPivot(pivot);
    target.SetAnchors(anchor.min, anchor.max);
    target.SetSizeOffset(rect.Size());
    target.SetAnchoredPosition(rect.Min());
}

Image& CanvasConstructor::AddImage(const UiRect& target, Color color) {
    auto& image = target.Owner().Add<Image>();
    image.SetColor(color);
    return image;
}

UiRect& CanvasConstructor::AddHorizontal(const UiRect& parent) { return AddGroup(parent, false); }
UiRect& CanvasConstructor::AddVertical(const UiRect& parent) { return AddGroup(parent, true); }

// The text gets a child object of its own, so it can be placed apart from the image or control on
// the parent.
Text& CanvasConstructor::AddText(const UiRect& parent, const Anchors& anchor, const Rect& rect, Vec2 pivot) {
    auto& text = AddObject("Text", parent, anchor, rect, pivot).Owner().Add<Text>();
    text.style.font = defaultFont;
    text.style.bestFit = true;
    text.SetColor(Color::Black());
    return text;
}

Button& CanvasConstructor::AddButton(const UiRect& parent, std::string label, Action onClick) {
    const UiRect& rect = AddObject("Button", parent);
    AddImage(rect, Color::Bytes(255, 255, 255, 175));
    AddText(rect, {}).text = std::move(label);
    auto& button = rect.Owner().Add<Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

Toggle& CanvasConstructor::AddToggle(const UiRect& parent, std::string label, bool isOn,
                                     ChangeToggle::Changes::Handler onChange) {
    // The order of the steps matters. The state is set before any handler is attached, the look is
    // then drawn by a direct call, and the caller's handler comes last, so it hears later changes
    // but not the initial one.
    const UiRect& rect = AddObject("Toggle", parent);
    AddImage(rect, {0.8F, 0.8F, 0.8F});
    auto& look = rect.Owner().Add<ChangeToggle>();
    look.background = AddImage(AddObject("Flag", rect), Color::White());
    look.label = AddText(rect, {});
    look.label->text = std::move(label);

    auto& toggle = rect.Owner().Add<Toggle>();
    look.toggle = toggle;
    // ChangeToggle shows the state by moving and colouring the flag, so the toggle's own display
    // is turned off.
    toggle.showsState = false;
    toggle.SetOn(isOn);
    toggle.onValueChanged.Add({&look, &ChangeToggle::OnChange});
    // Needs the background set above, since OnChange uses it without a check.
    look.OnChange(isOn);
    look.OnChangeEvent.Add(std::move(onChange));
    return toggle;
}

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // The flag covers half the width: on gives anchors from 0 to 0.5, off gives 0.5 to 1.
    const float left = isOn ? 0 : 0.5F;
    background->Owner().Require<UiRect>().SetAnchors({left, 0}, {left + 0.5F, 1});
    background->SetColor(isOn ? Color::Bytes(150, 220, 160) : Color::Bytes(215, 160, 160));
    OnChangeEvent.Invoke(*this, isOn);
}

ScrollView& CanvasConstructor::AddRectView(const UiRect& parent, float contentHeight) {
    constexpr Vec2 TopMiddle{0.5F, 1};
    UiRect& rect = AddObject("RectView", parent);
    rect.SetPivot(TopMiddle);
    AddImage(rect, {0.8F, 0.8F, 0.8F, 0.3F});
    rect.Owner().Add<Mask>();
    auto& view = rect.Owner().Add<ScrollView>();
    view.vertical = true;
    // The anchors span the full width but have no height, as both lie on the top edge. With a
    // contentHeight of 600 the content is as wide as the view and 600 high, and with its pivot at
    // the top it extends downwards.
    view.content = AddObject("Content", rect, {{0, 1}, {1, 1}}, {0, 0, 0, contentHeight}, TopMiddle);
    return view;
}

InputField& CanvasConstructor::AddInputField(const UiRect& parent) {
    const UiRect& rect = AddObject("InputField", parent);
    AddImage(rect, Color::White());
    auto& field = rect.Owner().Add<InputField>();
    field.label = AddText(rect, {});
    // What the player types is shown as it is, and tags in it are not read as markup.
    field.label->style.markup = false;
    return field;
}

}  // namespace ZUB
