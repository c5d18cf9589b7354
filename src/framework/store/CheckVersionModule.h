#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/ui/EventSystem.h"

namespace ZUB {

/// On Android, compares the game's version with its store page's once a day, and asks the player to update:
/// politely for 14 days, and from then on as the only way to play.
class CheckVersionModule {
public:
    /// Start-up hook.
    static void StaticAwake();
    static void CheckVersion();
    /// False when the page has no version to show.
    static bool ParsePage(std::string_view page);
    /// False for a text that is no version.
    static bool CompareVersion(const std::string& loadedVersion);
    static void ShowCheckResult();
    static bool IsAvailableUpdateApp();
    /// With the store's version, after every comparison.
    static engine::Event<const std::string&>& OnVersionChecked();

private:
    static engine::Routine DownloadVersionGooglePlay();
};

/// Visible only while an update is required. A click opens the store page.
class UpdateAppButton final : public engine::Component, public engine::PointerHandler {
public:
    void Awake() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnVersionChecked(const std::string& version);
};

}  // namespace ZUB
