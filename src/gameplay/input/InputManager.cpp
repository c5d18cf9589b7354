/*
 * Routes touches to objects in the world in two ways. InputManager goes over the touches twice a
 * frame: first to the receivers that already hold one, matched by finger, and then to unfocused
 * receivers under the point. A receiver joins or leaves the focused list through SetFocused, as
 * ButtonRotate does to keep its touch when the finger slides off. MultitouchInput works apart from
 * this and sends named messages to the nearest object under each touch.
 */
#include "gameplay/input/InputManager.h"

#include <span>

#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/level/PlaygroundController.h"

namespace gameplay {

using namespace engine;

namespace {

constexpr std::size_t MostTouches = 2;

/// Only to a receiver that holds a touch, or only to one that does not.
bool Deliver(InputBase& receiver, TouchPhase phase, Vec2 point, bool focused) {
    if (!receiver.IsLive() || receiver.IsFocused() != focused) return false;
    switch (phase) {
        case TouchPhase::Began: return receiver.OnTouchDown(point);
        case TouchPhase::Ended: return receiver.OnTouchUp(point);
        case TouchPhase::Canceled: return receiver.OnTouchExit(point);
        default: return receiver.OnTouchMove(point);
    }
}

/// A finger that is lifted under a panel or the fade completes no press.
TouchPhase PhaseInWorld(const Touch& touch) {
    return touch.phase == TouchPhase::Ended && EventSystem::IsOverUi(touch.position) ? TouchPhase::Canceled
                                                                                     : touch.phase;
}

void Tilt(float rotation) {
    if (const auto& level = PlaygroundController::Instance()) level->RotationCar(rotation);
}

void Send(Object& object, std::string_view message, Vec2 point) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* listener = dynamic_cast<TouchListener*>(object.Components()[i].get()))
            listener->OnTouchMessage(message, point);
    }
}

}  // namespace

void InputBase::SetFocused(bool value) {
    // A call that changes nothing stops here, so a receiver does not enter the list twice by
    // focusing twice.
    if (std::exchange(focus, value) == value) return;
    if (value) {
        InputManager::Instance()->SetFocus(*this);
    } else {
        InputManager::Instance()->RemoveFocus(*this);
    }
}

Ref<InputManager>& InputManager::Instance() { return Service<Ref<InputManager>>(); }

void InputManager::Release() {
    ClearFocus();
    LockListener(false);
}

void InputManager::RemoveFocus(const InputBase& _focus) {
    const auto entry = std::find(focused.begin(), focused.end(), &_focus);
    if (entry != focused.end()) focused.erase(entry);
}

void InputManager::Update() {
    const Camera* camera = Camera::Current();
    if (lockTouchListener || !camera) return;
    const auto touches = std::span(Input::Touches()).first(std::min(Input::Touches().size(), MostTouches));

    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) continue;
        // A copy, because a handler may call SetFocused and so change the list during the loop.
        // The newest holder is served first.
        const auto holders = focused;
        for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder) {
            if (*holder && (*holder)->finger == touch.finger)
                Deliver(**holder, PhaseInWorld(touch), camera->ScreenToWorldPoint(touch.position), true);
        }
    }

    Vec2 prevTouchPosition = touchPosition;
    for (const Touch& touch : touches) {
        touchPosition = camera->ScreenToWorldPoint(touch.position);
        // A touch on the UI starts nothing in the world, though it still updates touchPosition,
        // and a holder has already had its share above.
        if (!EventSystem::IsOverUi(touch.position)) CheckTouch(touch, touchPosition);
        // A new touch has no earlier position, so it starts from itself. A finger that lands at x
        // 5 after a last touch at x 3 gives a delta of 0, not 2.
        if (touch.phase == TouchPhase::Began) prevTouchPosition = touchPosition;
    }
    deltaPosition = touchPosition - prevTouchPosition;
}

void InputManager::CheckTouch(const Touch& touch, Vec2 point) const {
    for (const Collider* collider : Physics::OverlapPoint(point, touchInputMask)) {
        auto* receiver = collider->Owner().Get<InputBase>();
        if (!receiver || receiver->IsFocused()) continue;
        // Set before the delivery, since OnTouchDown may focus the receiver, and from then on its
        // touch is found by this number.
        receiver->finger = touch.finger;
        if (Deliver(*receiver, touch.phase, point, false)) return;
    }
}

bool ButtonRotate::OnTouchDown(Vec2 /*point*/) {
    SetFocused(true);
    Tilt(rotation);
    return true;
}

bool ButtonRotate::OnTouchMove(Vec2 point) {
    // Unfocused receivers get moves too, so a finger that slides on from elsewhere must not tilt.
    // The holder's own finger stops the tilt outside the button and resumes it on return.
    if (IsFocused()) Tilt(IsInside(point) ? rotation : 0);
    return true;
}

bool ButtonRotate::OnTouchUp(Vec2 point) {
    // Focus is read before it is dropped. The second pass may deliver the same lift again in this
    // frame, and then the check keeps it from tilting twice.
    if (IsFocused() && IsInside(point)) Tilt(0);
    SetFocused(false);
    return true;
}

bool ButtonRotate::OnTouchExit(Vec2 /*point*/) {
    SetFocused(false);
    Tilt(0);
    return true;
}

void MultitouchInput::Update() {
    // By the value of the touch's phase.
    constexpr std::array Messages{"onTouchDown", "onTouchStay", "onTouchStay", "onTouchUp", "onTouchExit"};
    if (Input::Touches().empty() || !Camera::Current()) return;

    const auto touchesOld = std::exchange(touchList, {});
    for (const Touch& touch : Input::Touches()) {
        const Vec2 point = Camera::Current()->ScreenToWorldPoint(touch.position);
        const auto under = Physics::OverlapPoint(point, touchInputMask);
        if (under.empty()) continue;
        // The smallest z counts as nearest to the viewer.
        Object& nearest = std::ranges::min(under, {}, [](const Collider* collider) {
                              return collider->Owner().Position().z;
                          })->Owner();
        hit = point;
        touchList.emplace_back(nearest);
        Send(nearest, Messages.at(static_cast<std::size_t>(touch.phase)), hit);
    }
    // Objects touched last time but under no touch now are told that it has left, with the last
    // point hit in this frame.
    for (const auto& object : touchesOld) {
        if (object && std::ranges::count(touchList, object) == 0) Send(*object, Messages.back(), hit);
    }
}

}  // namespace gameplay
