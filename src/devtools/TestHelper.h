#pragma once

#include <string>
#include <string_view>

#include "devtools/HiddenInformation.h"
#include "engine/core/Log.h"
#include "engine/ui/Gui.h"

namespace devtools {

/// An overlay on every scene: frame rate, the state of the ads, a slider for time, and the logged errors.
class HiddenInformation::TestHelper final : public engine::Gui {
public:
    /// The one on the service container, or null.
    static TestHelper* Find();

    void OnEnable() override;
    void OnDisable() override;

    const std::string& SystemInfo() const { return totalSystemInfo; }
    const std::string& Errors() const { return errorsList; }

private:
    void LateUpdate() override;
    void OnGui() override;

    /// The whole message is kept. The indented lines that end it stand for its trace, of which three are
    /// kept.
    void HandleLog(engine::LogLevel type, std::string_view message);
    void AdsManager_OnInterstitialShown() { ++interShownCount; }

    void DragMainButton();
    std::string DescribeSystem() const;
    void DrawTimeSlider();
    void OpenErrors();
    void DrawErrors();
    void CloseErrors();

    // Rectangles are pixels from the screen's top left.
    engine::Rect mainBtnRect;
    engine::Rect systemInfoRect;
    engine::Rect errorContentRect;
    float fontSize = 0;
    bool open = true;
    bool drag = false;
    /// From the pointer to the centre of the button that it drags.
    engine::Vec2 startTouch{0};
    bool firstChange = false;

    int bannerVisibleTime = 0;
    /// Rewarded videos count too.
    int interShownCount = 0;
    int lastFPS = 0;
    double nextUpdateTime = 0;
    std::string totalSystemInfo;

    int errorsCount = 0;
    std::string errorsList;
    bool openErrorsLog = false;
    std::string errorContent;
    float scrollPosition = 0;
    /// Switched off while the errors cover the screen.
    engine::Ref<engine::EventSystem> eventSystem;
};

}  // namespace devtools
