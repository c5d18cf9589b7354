#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/LaunchOptions.h"
#include "engine/device/AndroidBridge.h"

namespace audio {

/// The vibration switch and the Android plug-in behind it. A plug-in that is missing or fails is not tried
/// again in this run.
class Vibration {
public:
    static bool IsAllowPlatform(engine::Platform platform) { return platform == engine::Platform::Android; }
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings = false);
    static engine::Event<bool>& OnVibroEnabled();

    static void Vibrate(std::int64_t milliseconds);
    static void CallNative(std::string_view nameMethod, const engine::AndroidArguments& args);

    /// On the Android profile, stands in for the plug-in with a line in the log.
    static void InstallStandIn();
};

}  // namespace audio
