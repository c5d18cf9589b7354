/*
 * Finds controls on the screen by name or label and touches them with numbered fingers. A control
 * counts only if a touch at its middle would get through to it, so what is hidden behind something
 * else is not found. The patient calls wait for a control to come to rest and run frames, while
 * `Set` and `ReleaseAll` act at once and leave the frames to the caller. Both kinds share one map
 * from the name to the finger that is down.
 */
#include "playtest/Fingers.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Gui.h"
#include "gameplay/input/InputManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double PatienceSeconds = 15;
constexpr int DragFrames = 12;

// Climbs from the object to its parents. A null ancestor gives false, so a point with no press
// target belongs to no control.
bool IsAtOrBelow(const Object* object, const Object* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return object != nullptr;
}

// An object without a graphic or a rectangle is taken at its own origin.
Vec2 Middle(const Object& object) {
    Vec2 local{0};
    if (const auto* graphic = object.Get<Graphic>()) {
        local = graphic->Area().Center();
    } else if (const auto* rect = object.Get<UiRect>()) {
        local = rect->Area().Center();
    }
    return (Canvas::ToScreen(object) * object.LocalToWorld()).Point(local);
}

// The whole screen is open when there is no event system; one that is disabled closes it.
bool IsOpenToTouches(Vec2 pixel) {
    const EventSystem* events = EventSystem::Current();
    return (!events || events->IsEnabled()) && Rect::Between({0, 0}, Screen::Size()).Contains(pixel) &&
           !Gui::Covers(pixel);
}

/// The object is part of the control that a press there would go to.
bool IsPartOfControl(const Object& object, Vec2 pixel) {
    return IsAtOrBelow(&object, EventSystem::PressTargetAt(pixel));
}

bool IsTouchedAt(const Object& object, Vec2 pixel) {
    const Graphic* front = Canvas::GraphicAt(pixel);
    // A label lets touches through, and so do the gaps in the UI to a button in the world.
    if (!front) return object.Get<Text>() || object.Get<gameplay::InputBase>();
    // The front graphic may be a child, such as the label on a button, or the object may itself be
    // a piece of a larger control. Anything else in front means that it is covered.
    return IsAtOrBelow(&front->Owner(), &object) || IsPartOfControl(object, pixel);
}

/// The middles of the active objects that are `wanted`, where that is where a finger `reaches` them.
template <class Wanted>
std::vector<Vec2> Search(Wanted wanted, bool (*reaches)(const Object&, Vec2)) {
    std::vector<Vec2> found;
    for (Object* root : SceneDirector::AllRoots()) {
        root->ForEachInTree([&](const Object& object) {
            // `wanted` is asked before the middle is worked out, as it rules out most objects.
            if (!object.IsActiveInHierarchy() || !wanted(object)) return;
            const Vec2 pixel = Middle(object);
            if (IsOpenToTouches(pixel) && reaches(object, pixel)) found.push_back(pixel);
        });
    }
    return found;
}

}  // namespace

std::optional<Vec2> Locate(const std::string& name) {
    const auto isNamed = [&](const Object& object) { return object.name == name; };
    const auto isLabelled = [&](const Object& object) {
        const auto* label = object.Get<Text>();
        return label && label->text.find(name) != std::string::npos;
    };
    // An exact object name wins over the immediate controls, and those over a label that merely
    // contains the text. "Play" thus prefers an object called "Play" to a button that reads "Play
    // again". Among several, the first in tree order is taken.
    if (const auto named = Search(isNamed, IsTouchedAt); !named.empty()) return named.front();
    if (const auto pixel = Gui::Locate(name)) return pixel;
    if (const auto labelled = Search(isLabelled, IsPartOfControl); !labelled.empty()) return labelled.front();
    return std::nullopt;
}

std::vector<Vec2> LocateAll() {
    return Search(
        [](const Object& object) {
            return object.Get<PointerHandler>() || object.Get<gameplay::InputBase>();
        },
        [](const Object& object, Vec2 pixel) {
            // Pointer handlers are judged by where a press would go, other inputs by what lies in
            // front of them.
            return object.Get<PointerHandler>() ? IsPartOfControl(object, pixel) : IsTouchedAt(object, pixel);
        });
}

Vec2 Fingers::Reach(const std::string& name) {
    // A control that is still sliding into place could leave the finger behind, so it must stay at nearly
    // the same point for a moment.
    constexpr float SteadyPixels = 1;
    constexpr double SteadySeconds = 0.1;
    std::optional<Vec2> pixel;
    double since = 0;
    const auto isSteady = [&] {
        const auto now = Locate(name);
        // Compared with the point where the rest began, not with the last frame, so a slow slide
        // adds up: at 0.3 pixels a frame the fourth frame is 1.2 away and the time starts over. A
        // control that vanishes starts it over too.
        if (now && pixel && Length(*now - *pixel) <= SteadyPixels)
            return session.Elapsed() - since >= SteadySeconds;
        pixel = now;
        since = session.Elapsed();
        return false;
    };
    session.WaitUntil(isSteady, PatienceSeconds, "\"" + name + "\" to be on screen and uncovered");
    return pixel.value_or(Vec2{0});
}

void Fingers::Tap(const std::string& name) {
    Hold(name);
    Release(name);
}

void Fingers::Hold(const std::string& name) {
    if (held.contains(name)) throw Failure("\"" + name + "\" is already held");
    const Vec2 pixel = Reach(name);
    // Entered only after `Reach` has succeeded, so a timeout leaves nothing marked as held.
    // Numbers are not reused, which keeps a new touch apart from an old one.
    Input::PressFinger(held[name] = nextFinger++, pixel);
    session.Frame();
}

// Does not look for the control, so it works even after that has moved or gone.
void Fingers::Release(const std::string& name) {
    if (!held.contains(name)) throw Failure("\"" + name + "\" is not held");
    Set(name, false);
    session.Frame();
}

void Fingers::Drag(const std::string& name, Vec2 by) {
    const Vec2 start = Reach(name);
    // This finger stays out of `held`, so it has to be lifted here.
    const int finger = nextFinger++;
    Input::PressFinger(finger, start);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        session.Frame();
        // Placed from the start each time, so rounding does not pile up: for half of a screen 1000
        // wide, frame 3 of 12 is at 125 pixels. The frame after the loop shows the last point
        // before the lift.
        Input::MoveFinger(finger, start + by * Screen::Size() * (static_cast<float>(frame) / DragFrames));
    }
    session.Frame();
    Input::LiftFinger(finger);
    session.Frame();
}

void Fingers::Set(std::string_view name, bool down) {
    const auto finger = held.find(name);
    // Nothing to do when the control is already as asked.
    if (down == (finger != held.end())) return;
    if (!down) {
        Input::LiftFinger(finger->second);
        held.erase(finger);
    } else if (const auto pixel = Locate(std::string(name))) {
        // An unreachable control does not enter the map, so a caller that sets it every frame
        // tries again each time.
        Input::PressFinger(held[std::string(name)] = nextFinger++, *pixel);
    }
}

void Fingers::ReleaseAll() {
    // The map is emptied before the first lift, so no name stays behind.
    for (const auto& [name, finger] : std::exchange(held, {})) Input::LiftFinger(finger);
}

}  // namespace playtest
