/*
 * Launches the game under a chosen platform and moves between empty scenes, tapping ad buttons
 * found by their label. A test launches first; each move then waits until the new scene is loaded
 * and uncovered.
 */
#pragma once

#include "engine/device/Files.h"
#include "engine/ui/Gui.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "support/GameTest.h"

/// The game's services on a chosen platform profile, over empty scenes.
class PhoneTest : public GameTest {
protected:
    using Loader = ZUB::SceneManagement::SceneLoaderBase;

    PhoneTest() {
        for (const char* scene : {"MainMenu", "Garage", "Levels", "Level_2", "Level_3", "Level_5"})
            AddScene(scene);
    }

    /// To the menu, with the ads loaded.
    void LaunchOn(engine::Platform platform) {
        // Must be set before the launch, which builds the application from the options.
        options.platform = platform;
        Launch();
        Seconds(3);
    }

    [[nodiscard]] bool Arrives(std::string_view scene) {
        // Allows 5 seconds, or 300 frames at the usual rate, instead of the default 30.
        return Until(
            [=] {
                return Loader::GetCurrentSceneName() == scene && !Loader::IsLoadingLevel() &&
                       !ZUB::ServiceFade::IsShown();
            },
            5);
    }

    void Go(std::string_view scene) {
        Loader::SwitchToScene(scene);
        ASSERT_TRUE(Arrives(scene)) << scene;
        Frames(10);
    }

    /// A button of a stand-in ad.
    void TapLabel(std::string_view label) {
        ASSERT_TRUE(Until([=] { return engine::Gui::Locate(label).has_value(); }, 3)) << label;
        TapAt(*engine::Gui::Locate(label));
        Frames(5);
    }

    void SetRemoteSettings(std::string_view json) const {
        // The data folder outlasts a quit, so the next launch finds this file.
        engine::WriteFileAtomically(options.dataFolder / "remote-settings.json", json);
    }
};
