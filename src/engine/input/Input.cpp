/*
 * Turns a stream of reported touches, keys, text and wheel turns into one steady picture of input
 * per frame. The reporting methods append to queues in a shared InputState, and Settle, run in the
 * Input phase, moves those reports into the state that the query methods read. A second change of
 * the same finger or key within a frame stays at the head of its queue and holds back what is
 * queued behind it. ParseKey and Read turn key names into codes and use none of that state.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/assets/Value.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

struct KeyChange {
    KeyCode key;
    bool down;

    bool operator==(const KeyChange&) const = default;
};

struct InputState {
    InputState() {
        Application::Current().OnPhase(Phase::Input, [this] { Settle(); });
    }

    void Settle() {
        // Touches that ended in the last frame have been listed once as over and go now; the rest
        // fall back to Stationary before new reports can move them.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
        keyChanges.clear();
        // A cancelling frame applies no reports, so a press made after CancelAll waits for the
        // next Settle.
        if (std::exchange(cancelling, false)) return Cancel();

        while (!reportedTouches.empty() && Apply(reportedTouches.front())) reportedTouches.pop_front();
        while (!reportedKeys.empty() && Apply(reportedKeys.front())) reportedKeys.pop_front();
        text = std::exchange(reportedText, {});
        wheel = std::exchange(reportedWheel, 0.0F);
    }

    void Cancel() {
        for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
        // WentUp is true for each of these keys during this one frame, while IsHeld is already
        // false.
        for (const KeyCode key : std::exchange(held, {})) keyChanges.push_back({key, false});
        text.clear();
        wheel = 0;
    }

    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report) {
        const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
        // A move or lift of an unlisted finger, such as one whose touch was cancelled, is used up
        // without effect.
        if (touch == touches.end()) {
            if (report.phase == TouchPhase::Began) touches.push_back(report);
            return true;
        }
        // A press, a move and a lift reported together show as Began in one frame, and as Ended at
        // the moved position in the next.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        if (report.IsOver()) {
            touch->phase = report.phase;
        } else if (report.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            touch->position = report.position;
        }
        return true;
    }

    bool Apply(KeyChange change) {
        if (std::ranges::count(keyChanges, change.key, &KeyChange::key) > 0) return false;
        // Taking the key out before putting it back keeps it in the list once. A repeated press
        // finds it held and records no change, so WentDown stays false.
        const bool wasHeld = std::erase(held, change.key) > 0;
        if (change.down) held.push_back(change.key);
        if (change.down != wasHeld) keyChanges.push_back(change);
        return true;
    }

    std::vector<Touch> touches;
    std::vector<KeyCode> held;
    std::vector<KeyChange> keyChanges;
    std::string text;
    float wheel = 0;

    std::deque<Touch> reportedTouches;
    std::deque<KeyChange> reportedKeys;
    std::string reportedText;
    float reportedWheel = 0;
    bool cancelling = false;
};

InputState& State() { return Service<InputState>(); }

}  // namespace

std::optional<KeyCode> ParseKey(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, KeyCode>, 11> Named{{
        {"none", KeyCode::None},
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"enter", KeyCode::Enter},
        {"return", KeyCode::Enter},
        {"escape", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"up", KeyCode::Up},
        {"down", KeyCode::Down},
        {"right", KeyCode::Right},
        {"left", KeyCode::Left},
    }};
    const std::string lower = ToLower(name);
    for (const auto& [known, key] : Named) {
        if (lower == known) return key;
    }
    if (lower.size() == 1 && lower[0] > ' ') return static_cast<KeyCode>(lower[0]);

    // Without a number this is 0, which lands on 281, just below F1, and is refused by the range
    // check. "f12" gives 282 + 12 - 1 = 293, which is F12.
    const int function = lower.starts_with('f') ? ParseNumber<int>(lower.substr(1)).value_or(0) : 0;
    const auto key = static_cast<KeyCode>(static_cast<long>(KeyCode::F1) + function - 1);
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return key;
    return std::nullopt;
}

void Read(const Value& value, KeyCode& out) {
    const auto key = ParseKey(value.String());
    if (!key) value.Fail("there is no key \"" + value.String() + "\"");
    out = *key;
}

const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::IsHeld(KeyCode key) { return std::ranges::count(State().held, key) > 0; }
bool Input::WentDown(KeyCode key) { return std::ranges::count(State().keyChanges, KeyChange{key, true}) > 0; }
bool Input::WentUp(KeyCode key) { return std::ranges::count(State().keyChanges, KeyChange{key, false}) > 0; }
const std::string& Input::TypedText() { return State().text; }
float Input::Wheel() { return State().wheel; }

void Input::PressFinger(int finger, Vec2 position) {
    State().reportedTouches.push_back({finger, TouchPhase::Began, position});
}

void Input::MoveFinger(int finger, Vec2 position) {
    State().reportedTouches.push_back({finger, TouchPhase::Moved, position});
}

void Input::LiftFinger(int finger) { State().reportedTouches.push_back({finger, TouchPhase::Ended}); }
void Input::PressKey(KeyCode key) { State().reportedKeys.push_back({key, true}); }
void Input::ReleaseKey(KeyCode key) { State().reportedKeys.push_back({key, false}); }
void Input::Type(std::string_view text) { State().reportedText += text; }
void Input::TurnWheel(float notches) { State().reportedWheel += notches; }

// Drops waiting touch and key reports at once, but what is already down is cancelled only in the
// next Settle.
void Input::CancelAll() {
    State().reportedTouches.clear();
    State().reportedKeys.clear();
    State().cancelling = true;
}

}  // namespace engine
