#pragma once

#include <string>

#include "framework/services/AgentObject.h"
#include "framework/services/SafeEvent.h"

namespace ZUB {

/// A screen size to take a screenshot at, given as landscape.
struct ScreenResolution {
    std::string ToString(bool isHorizontal) const;
    /// With `lock_aspects`, refuses a size whose shape is too far from `screenAspect`.
    bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;

    int width = 0;
    int height = 0;
    int scale = 1;
};

/// Reports switches between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    /// Ignored on a device that is locked to one of the two.
    static void AddOnOrientationChanged(const engine::Action& handler);
    static void RemoveOnOrientationChanged(const engine::Action& handler);

    static bool IsLandscape() { return CheckAgent().landscape; }
    static bool CheckLandscapeOrientation();

private:
    void Update() override;

    SafeEvent<> changed;
    bool landscape = CheckLandscapeOrientation();
};

}  // namespace ZUB
