#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Routine.h"
#include "framework/utilities/ScreenResolution.h"

namespace ZUB::Utility {

/// Takes screenshots into the data folder: of the screen as it is, or at each of the stores' sizes.
class ScreenShootTaker : public std::enable_shared_from_this<ScreenShootTaker> {
public:
    /// The keys keep it for the rest of the launch. Without `notResizedCapture`, neither key is registered.
    static std::shared_ptr<ScreenShootTaker> Create(engine::KeyCode resizedCapture,
                                                    engine::KeyCode notResizedCapture, bool lockingAspects);

    /// The fourth letter is a Cyrillic Ka.
    void AddКesolution(const ScreenResolution& resolution) { resolutions.push_back(resolution); }
    void TakeScreenShot(engine::KeyCode key);
    void TakeDefaultScreenShot(engine::KeyCode key) const;

    /// True as a series begins and false as it ends, for overlays to hide in between.
    engine::Event<bool> OnScreenShutter;

private:
    static engine::Routine ScreenCaptureAction(std::shared_ptr<ScreenShootTaker> taker);

    std::vector<ScreenResolution> resolutions{
        {1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
    /// Skips the sizes whose shape differs from the screen's.
    bool lockingAspects = false;
    engine::KeyCode resizedCaptureHotkey = engine::KeyCode::None;
    engine::KeyCode defaultCaptureHotkey = engine::KeyCode::None;
    bool canGetShot = true;
};

}  // namespace ZUB::Utility
