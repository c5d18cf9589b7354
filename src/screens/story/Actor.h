#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Tween.h"

namespace screens {

/// A character or toy as a screen's script directs it: the object that moves, and the rig that it carries.
/// As a field it names the object; the rig is the first on that object or below it.
struct Actor {
    enum class Facing { Right, Left };

    void Loop(std::string_view animation) const { skeleton->SetAnimation(0, animation, true); }
    void PlayOnce(std::string_view animation) const { skeleton->SetAnimation(0, animation, false); }
    /// Rigs are drawn facing right, and mirrored to face left.
    void Face(Facing side) const { object->SetLocalScale({side == Facing::Left ? -1 : 1, 1}); }

    void JumpTo(const engine::Object& point) const { object->SetPosition(point.Position()); }
    engine::Tween MoveTo(const engine::Object& point, float seconds) const;
    /// The same, going into a looping animation on arrival.
    void MoveTo(const engine::Object& point, float seconds, std::string arrival) const;

    engine::Ref<engine::Object> object;
    engine::Ref<engine::Skeleton> skeleton;
};

void Read(const engine::Value& value, Actor& out);

}  // namespace screens
