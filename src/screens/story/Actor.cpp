/*
 * Moves an actor by tweens, and fills one from a scene value.
 */
#include "screens/story/Actor.h"

namespace screens {

using engine::Tween;

Tween Actor::MoveTo(const engine::Object& point, float seconds) const {
    return Tween::Move(*object, point.Position(), seconds);
}

void Actor::MoveTo(const engine::Object& point, float seconds, std::string arrival) const {
    // The callback holds its own copy of the actor, so the caller's Actor need not outlive the
    // tween.
    MoveTo(point, seconds).OnComplete([actor = *this, arrival = std::move(arrival)] { actor.Loop(arrival); });
}

void Read(const engine::Value& value, Actor& out) {
    Read(value, out.object);
    out.skeleton = out.object->GetInChildren<engine::Skeleton>();
    if (!out.skeleton) value.Fail("this object carries no Skeleton");
}

}  // namespace screens
