/*
 * Applies and prints screenshot sizes, swapping the sides for portrait, and watches the screen for
 * turns. The monitor compares the screen with its remembered orientation on each update and calls
 * its handlers on a difference.
 */
#include "framework/utilities/ScreenResolution.h"

#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"

namespace ZUB {

using namespace engine;

std::string ScreenResolution::ToString(bool isHorizontal) const {
    return fmt::format("({0}x{1})", (isHorizontal ? width : height) * scale,
                       (isHorizontal ? height : width) * scale);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
    constexpr float AspectTolerance = 0.1F;
    const int w = isHorizontal ? width : height;
    const int h = isHorizontal ? height : width;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // 1920x1080 has a shape of 1.78, so a screen of 1.7 is accepted and one of 1.5 is refused,
    // leaving the resolution untouched.
    if (lock_aspects && std::abs(aspect - screenAspect) > AspectTolerance) {
        Log::Warning(
            fmt::format("The current aspect ratio[{0}] is too different from the required ({1}x{2})[{3}]",
                        screenAspect, w, h, aspect));
        return false;
    }
    Screen::SetResolution(w, h);
    return true;
}

void OrientationMonitor::AddOnOrientationChanged(const Action& handler) {
    if (Device::RotatesBothWays()) CheckAgent().changed.Add(handler);
}

void OrientationMonitor::RemoveOnOrientationChanged(const Action& handler) {
    if (agent()) agent()->changed.Remove(handler);
}

bool OrientationMonitor::CheckLandscapeOrientation() { return Screen::IsLandscape(); }

void OrientationMonitor::Update() {
    if (!changed || CheckLandscapeOrientation() == landscape) return;
    // Flipped before the handlers run, so one that asks IsLandscape() gets the new answer, and a
    // turn is reported once.
    landscape = !landscape;
    Log::Error("Changed");
    changed.Invoke();
}

}  // namespace ZUB
