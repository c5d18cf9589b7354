#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace devtools {

/// The hidden way into the developer window: six quick clicks on its object.
class HiddenInformation final : public engine::Component, public engine::PointerHandler {
public:
    class AccessWindow;
    class HiddenWindow;
    class PointerClickHandler;
    class TestHelper;

    static constexpr const char* sceneName = "HiddenInfo";

    /// Leaves the active scene for an empty one, and asks for the access code there.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);
    /// Loads the scene that was left; a second later its banner rule applies again.
    static void ReturnToScene(const std::string& backToSceneName);

    void Describe(engine::Fields& fields) override { fields("active", active); }
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { CountClick(); }
    void ClearCountClicks() { clicksInRow = 0; }

private:
    /// The click after these opens the window.
    static constexpr int required_clicks = 5;

    void Update() override;
    void CountClick();

    bool active = true;
    int clicksInRow = 0;
    engine::RoutineHandle seriesEnd;
};

}  // namespace devtools
