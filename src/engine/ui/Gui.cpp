/*
 * Runs immediate-mode GUIs: in each pass a component's `OnGui` names its controls afresh, and each
 * call records a control and answers at once whether a finger is using it. The enabled components
 * stand in one shared list, which runs the passes and decides which component is in front at a
 * pixel. Touches are matched against the controls of the previous pass, before the new ones
 * replace them. `Draw` later paints what the last pass recorded. A finger's hold is kept as a
 * control's index, so `OnGui` has to name its controls in the same order while a finger is down.
 */
#include "engine/ui/Gui.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr Color Face{0.16F, 0.14F, 0.2F, 0.92F};
constexpr Color PressedFace{0.34F, 0.3F, 0.42F, 0.95F};
constexpr Color Edge{0.8F, 0.8F, 0.86F, 1};
constexpr float EdgeWidth = 2;

// Turns a rectangle measured from the top into one measured from the bottom, as touches are. On a
// screen 1000 high, y 100 with height 200 becomes y 700.
Rect FromBottom(const Rect& area) {
    return {area.x, Screen::Size().y - area.Max().y, area.width, area.height};
}

void DrawBox(Painter& painter, const Rect& area, Color face, Color tint) {
    painter.Fill({}, area, face * tint);
    for (const Rect& side :
         {Rect{area.x, area.y, area.width, EdgeWidth}, Rect{area.x, area.y, EdgeWidth, area.height},
          Rect{area.x, area.Max().y - EdgeWidth, area.width, EdgeWidth},
          Rect{area.Max().x - EdgeWidth, area.y, EdgeWidth, area.height}}) {
        painter.Fill({}, side, Edge * tint);
    }
}

}  // namespace

struct Gui::List {
    List() {
        // After the UI's turn, so that a control still shields the UI from the touch that removes it.
        Application::Current().OnPhase(Phase::Interpolate, [this] {
            // Goes by index and reads the size anew each time, because `OnGui` may enable or
            // disable a component, and changing the vector would invalidate iterators.
            for (std::size_t i = 0; i < live.size(); ++i) Guarded([&] { live[i]->RunPass(); });
        });
    }

    /// The newest that has a control at the pixel.
    const Gui* FrontAt(Vec2 pixel) const {
        const auto front =
            std::find_if(live.rbegin(), live.rend(), [=](const Gui* gui) { return gui->ControlAt(pixel); });
        return front == live.rend() ? nullptr : *front;
    }

    std::vector<Gui*> live;
};

Gui::Gui() { sortingOrder = std::numeric_limits<int>::max(); }

void Gui::OnEnable() {
    Renderer::OnEnable();
    Service<List>().live.push_back(this);
}

// Dropping the controls and the grip keeps a press from living on into the next time the component
// is enabled.
void Gui::OnDisable() {
    Renderer::OnDisable();
    std::erase(Service<List>().live, this);
    count = 0;
    grip.reset();
}

// Searches from the last control to the first, since later ones are drawn over earlier ones.
// Labels let touches through, and a part that is clipped away can't be hit.
std::optional<std::size_t> Gui::ControlAt(Vec2 pixel) const {
    for (std::size_t i = count; i-- > 0;) {
        const Control& control = controls[i];
        if (control.kind != Kind::Label && control.area.Contains(pixel) && control.clip.Contains(pixel))
            return i;
    }
    return std::nullopt;
}

bool Gui::Covers(Vec2 pixel) { return Service<List>().FrontAt(pixel) != nullptr; }

std::optional<Vec2> Gui::Locate(std::string_view label) {
    for (const Gui* gui : Service<List>().live) {
        for (std::size_t i = 0; i < gui->count; ++i) {
            const Vec2 middle = gui->controls[i].area.Center();
            const bool matches = gui->controls[i].text.find(label) != std::string::npos;
            // The point counts only if a touch there would reach this very control, so labels,
            // covered controls and those scrolled out of view are passed over.
            if (matches && Service<List>().FrontAt(middle) == gui && gui->ControlAt(middle) == i)
                return middle;
        }
    }
    return std::nullopt;
}

// A lifted grip stays for the one pass in which `IsClicked` can see it, and goes at the start of
// the next. A canceled touch drops the grip at once, so it never becomes a click. While one finger
// holds a control, others are ignored.
void Gui::FollowFinger() {
    if (grip && grip->lifted) grip.reset();
    for (const Touch& touch : Input::Touches()) {
        if (!grip && touch.phase == TouchPhase::Began && Service<List>().FrontAt(touch.position) == this) {
            grip = Grip{touch.finger, ControlAt(touch.position).value_or(0), touch.position};
        }
        if (!grip || grip->finger != touch.finger) continue;
        grip->delta = touch.position - std::exchange(grip->position, touch.position);
        grip->lifted = touch.phase == TouchPhase::Ended;
        if (touch.phase == TouchPhase::Canceled) grip.reset();
    }
}

void Gui::RunPass() {
    // Must come before `count` is cleared, because hit tests need the controls that the last pass
    // left.
    FollowFinger();
    count = 0;
    color = Color::White();
    OnGui();
}

// Reuses an old slot where there is one. The reference holds only until the next call, which may
// move the vector. In a scroll view at y 100 that is scrolled by 20, a control at y 30 lands at
// 100 + 30 - 20 = 110 from the top.
Gui::Control& Gui::Add(Kind kind, Rect area, std::string_view text, float fontSize) {
    if (count == controls.size()) controls.emplace_back();
    Control& control = controls[count++];
    if (scrolling) {
        area.x += scrolling->first.x;
        area.y += scrolling->first.y - scrolling->second;
    }
    control.kind = kind;
    control.area = FromBottom(area);
    control.clip = scrolling ? FromBottom(scrolling->first) : Rect::Between({0, 0}, Screen::Size());
    control.text = text;
    control.fontSize = fontSize;
    control.color = color;
    return control;
}

// Looks at the control added last, so it has to follow its `Add` directly. The finger must lift
// inside the control that it first touched, without having scrolled on the way.
bool Gui::IsClicked() const {
    return IsGripped() && grip->lifted && !grip->scrolled &&
           controls[count - 1].area.Contains(grip->position);
}

bool Gui::Button(const Rect& area, std::string_view text, float fontSize) {
    Add(Kind::Button, area, text, fontSize);
    return IsClicked();
}

bool Gui::InvisibleButton(const Rect& area, std::string_view name) {
    Add(Kind::Invisible, area, name);
    return IsClicked();
}

void Gui::Label(const Rect& area, std::string_view text, float fontSize) {
    Add(Kind::Label, area, text, fontSize);
}

float Gui::Slider(const Rect& area, std::string_view name, float value, float min, float max) {
    Control& control = Add(Kind::Slider, area, name);
    if (IsGripped()) {
        const float knob = area.height / 2;
        // The knob's centre follows the finger. With x 10, width 220 and height 40 the knob is 20
        // wide, so a finger at 120 gives (120 - 10 - 10) / 200 = 0.5.
        value = Lerp(min, max, Clamp01((grip->position.x - area.x - knob / 2) / (area.width - knob)));
    }
    control.value = Clamp01((value - min) / (max - min));
    return value;
}

float Gui::BeginScrollView(const Rect& area, float scroll, float contentHeight) {
    constexpr float PixelsPerNotch = 60;
    constexpr float ScrollThreshold = 2;
    // Added before `scrolling` is set, so the view's own box stays put while its content moves. It
    // also catches drags that start between the controls.
    Add(Kind::Button, area);
    // A grip on this box or on a later control scrolls, so a drag may start on a button inside.
    // Moving more than the threshold in one pass then stops that button from counting as clicked.
    if (grip && grip->control >= count - 1) {
        scroll += grip->delta.y;
        grip->scrolled |= std::abs(grip->delta.y) > ScrollThreshold;
    }
    // Content 500 high in a view of 200 scrolls from 0 to 300. The inner maximum keeps the upper
    // bound from falling below the lower one, which `std::clamp` doesn't allow.
    scroll = std::clamp(scroll - Input::Wheel() * PixelsPerNotch, 0.0F,
                        std::max(contentHeight - area.height, 0.0F));
    scrolling.emplace(area, scroll);
    return scroll;
}

void Gui::Draw(Painter& painter) {
    for (std::size_t i = 0; i < count; ++i) {
        Control& control = controls[i];
        const Rect& area = control.area;
        const Color face = grip && grip->control == i ? PressedFace : Face;
        painter.PushClip({}, control.clip);
        if (control.kind == Kind::Button) DrawBox(painter, area, face, control.color);
        if (control.kind == Kind::Slider) {
            const float knob = area.height / 2;
            DrawBox(painter, {area.x, area.y + area.height / 3, area.width, area.height / 3}, Face,
                    control.color);
            DrawBox(painter, {area.x + (area.width - knob) * control.value, area.y, knob, area.height}, face,
                    control.color);
        }
        // Sliders and invisible buttons keep their name in `text` with a font size of 0, which is
        // what keeps it off the screen.
        if (!control.text.empty() && control.fontSize > 0) {
            const bool isLabel = control.kind == Kind::Label;
            control.layout.Set(control.text,
                               {.font = Font::BuiltIn,
                                .size = control.fontSize,
                                .alignment = isLabel ? TextAnchor::UpperLeft : TextAnchor::MiddleCenter,
                                .bestFit = !isLabel,
                                .outline = isLabel ? EdgeWidth : 0},
                               area);
            painter.Text(control.layout, {}, Color::White());
        }
        painter.PopClip();
    }
}

}  // namespace engine
