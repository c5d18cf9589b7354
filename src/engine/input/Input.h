#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Printable keys are their lower-case ASCII codes.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    F1 = 282,
    F11 = 292,
    F12 = 293,
};

class Value;

/// "Escape", "Left", "F12", "a" and so on, in any case.
std::optional<KeyCode> ParseKey(std::string_view name);
void Read(const Value& value, KeyCode& out);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left.
    Vec2 position{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Touches and keys as they stand in this frame. A finger or key changes once a frame at most, so the
/// quickest tap is still seen to begin and then to end.
class Input {
public:
    /// Oldest first; a touch is listed for the last time in the frame in which it ends.
    static const std::vector<Touch>& Touches();

    static bool IsHeld(KeyCode key);
    static bool WentDown(KeyCode key);
    static bool WentUp(KeyCode key);
    /// UTF-8.
    static const std::string& TypedText();
    /// Notches, positive away from the user.
    static float Wheel();

    // What the window, or a script in its place, reports. It takes effect from the next frame.

    static void PressFinger(int finger, Vec2 position);
    static void MoveFinger(int finger, Vec2 position);
    static void LiftFinger(int finger);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void Type(std::string_view text);
    static void TurnWheel(float notches);
    /// Cancels every touch and releases every key; going to the background does this.
    static void CancelAll();
};

}  // namespace engine
