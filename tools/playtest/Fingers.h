#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "playtest/Session.h"

namespace playtest {

/// The screen point at which a finger would reach the control of that name or label right now.
std::optional<engine::Vec2> Locate(const std::string& name);

/// The screen points of all retained controls that a finger would reach right now.
std::vector<engine::Vec2> LocateAll();

/// A player's fingers: one for each control that is held, all through the real touch path.
class Fingers {
public:
    explicit Fingers(Session& session) : session(session) {}

    /// These wait for the control to be on screen and uncovered, and let the game see the touch.
    void Tap(const std::string& name);
    void Hold(const std::string& name);
    void Release(const std::string& name);
    /// From the middle of the control, by a fraction of the screen's size.
    void Drag(const std::string& name, engine::Vec2 by);

    /// Presses or lifts without running a frame. A control that cannot be reached is left alone.
    void Set(std::string_view name, bool down);
    void ReleaseAll();

private:
    engine::Vec2 Reach(const std::string& name);

    Session& session;
    /// Found by any text, so that a driver that sets its controls every frame copies no names.
    std::map<std::string, int, std::less<>> held;
    int nextFinger = 0;
};

}  // namespace playtest
