/*
 * Follows each finger from touch to release and tells the UI components about it. At the Events
 * phase one shared Dispatcher takes the touches: Begin finds the targets and stores a Press, Move
 * turns it into a drag once the finger has gone far enough, and End sends the click or the end of
 * the drag. The static methods of EventSystem read and set the state of that same Dispatcher.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Gui.h"

namespace engine {
namespace {

/// Of the screen's height: a small child's tap wanders.
constexpr float DragThreshold = 0.03F;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsLive() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

template <class Handler>
Object* TargetAt(Vec2 pixel) {
    // Immediate UI lies in front: where it covers the pixel, no object on a canvas is a target.
    const Graphic* graphic = Gui::Covers(pixel) ? nullptr : Canvas::GraphicAt(pixel);
    Object* object = graphic ? &graphic->Owner() : nullptr;
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class... Args>
void Send(const std::vector<Ref<Component>>& handlers, void (Handler::*call)(const Args&...),
          const Args&... args) {
    for (const auto& handler : handlers) {
        // Each reference is tested just before its call, since an earlier handler may have done
        // away with a later one. The cast succeeds because HandlersOn chose the components by the
        // same cast.
        if (handler) Guarded([&] { (dynamic_cast<Handler&>(*handler).*call)(args...); });
    }
}

/// What one finger is doing.
struct Press {
    PointerEvent event;
    Vec2 start{0};
    Ref<Object> target;
    std::vector<Ref<Component>> pressed;
    std::vector<Ref<Component>> dragged;
    bool dragging = false;

    // The list is emptied before the calls, so however often this runs, each handler gets
    // OnPointerUp once.
    void Release() { Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, event); }
};

struct Dispatcher {
    Dispatcher() {
        Application::Current().OnPhase(Phase::Events, [this] {
            for (const Touch& touch : Input::Touches()) Handle(touch);
        });
    }

    void Handle(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) return Begin(touch);
        const auto press =
            std::ranges::find_if(presses, [&](const Press& p) { return p.event.finger == touch.finger; });
        // A finger whose beginning was refused has no press, and the rest of its touch is ignored.
        if (press == presses.end()) return;
        // The delta needs the old position, so it comes before the update.
        press->event.delta = touch.position - press->event.position;
        press->event.position = touch.position;
        // The last movement is handled before the end, so it can still make the press a drag and
        // thereby rule out the click.
        Move(*press);
        if (!touch.IsOver()) return;
        // A touch that is over without having ended normally releases its handlers but clicks
        // nothing.
        End(*press, touch.phase == TouchPhase::Ended);
        presses.erase(press);
    }

    void Begin(const Touch& touch) {
        if (current && !current->IsEnabled()) return;
        Press press{{touch.finger, touch.position}, touch.position, TargetAt<PointerHandler>(touch.position)};
        if (press.target) press.pressed = HandlersOn<PointerHandler>(*press.target);
        if (const Object* draggable = TargetAt<DragHandler>(touch.position)) {
            const auto handlers = HandlersOn<DragHandler>(*draggable);
            // If another finger already holds the same drag handlers, this press goes without,
            // even if that finger has not moved yet.
            if (std::ranges::count(presses, handlers, &Press::dragged) == 0) press.dragged = handlers;
        }
        // The selection is set and the press stored before any handler runs, so handlers already
        // see the new state. A press on nothing clears the selection.
        selected = press.target;
        presses.push_back(press);
        Send(press.dragged, &DragHandler::OnTouched);
        Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
    }

    static void Move(Press& press) {
        // A target that was hidden under the finger is released at once, and with its list empty
        // it gets no click later.
        if (press.target && !press.target->IsActiveInHierarchy()) press.Release();
        if (press.dragged.empty()) return;
        if (!press.dragging &&
            Length(press.event.position - press.start) > DragThreshold * Screen::Size().y) {
            // On a screen 1000 pixels high the drag starts beyond 30 pixels. Its first delta
            // covers the whole way from the start, so what is dragged does not lag behind the
            // finger. The press ends here, as the drag takes over.
            press.dragging = true;
            press.event.delta = press.event.position - press.start;
            press.Release();
        }
        if (press.dragging) Send(press.dragged, &DragHandler::OnDrag, press.event);
    }

    static void End(Press& press, bool lifted) {
        // Release empties the list, so the click needs this copy.
        const auto pressed = press.pressed;
        press.Release();
        if (press.dragging) {
            Send(press.dragged, &DragHandler::OnEndDrag);
        } else if (lifted && press.target == TargetAt<PointerHandler>(press.event.position)) {
            Send(pressed, &PointerHandler::OnPointerClick, press.event);
        }
    }

    std::vector<Press> presses;
    Ref<EventSystem> current;
    Ref<Object> selected;
};

}  // namespace

// A later component replaces an earlier one here.
void EventSystem::Awake() { Service<Dispatcher>().current = this; }
EventSystem* EventSystem::Current() { return Service<Dispatcher>().current.Get(); }
void EventSystem::Wake() { Service<Dispatcher>(); }
bool EventSystem::IsOverUi(Vec2 pixel) { return Gui::Covers(pixel) || Canvas::GraphicAt(pixel); }
Object* EventSystem::PressTargetAt(Vec2 pixel) { return TargetAt<PointerHandler>(pixel); }
Object* EventSystem::Selected() { return Service<Dispatcher>().selected.Get(); }
void EventSystem::Select(Object* object) { Service<Dispatcher>().selected = object; }

}  // namespace engine
