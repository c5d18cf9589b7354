/*
 * Keeps the vibration switch and passes calls to the Android plug-in. One shared State reads the
 * stored switch when it is first built. Vibrate goes through CallNative, which looks the plug-in
 * up at the first permitted call and keeps it for later ones. A failed lookup or call moves the
 * switch to Unavailable, where it stays.
 */
#include "audio/Vibration.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace audio {
namespace {

constexpr const char* PluginClass = "com.zubplugins.nativevibration.Vibration";
constexpr std::string_view EnabledKey = "vibroEnabled";

// Unavailable is kept apart from Disabled so that a failure is not mistaken for the player's
// choice.
enum class Switch { Disabled, Enabled, Unavailable };

struct State {
    // With no stored value the default of 1 applies, so vibration starts enabled. Any other number
    // than 1 disables it.
    Switch valid_state = engine::Preferences::GetInt(EnabledKey, 1) == 1 ? Switch::Enabled : Switch::Disabled;
    std::shared_ptr<engine::AndroidObject> native_android_class;
    engine::Event<bool> onVibroEnabled;
};

/// Null on a device without it, which is no error.
std::shared_ptr<engine::AndroidObject> FindPlugin() {
    try {
        return engine::AndroidBridge::FindClass(PluginClass);
    } catch (const engine::AndroidError&) {
        return nullptr;
    }
}

}  // namespace

bool Vibration::IsEnabled() { return engine::Service<State>().valid_state == Switch::Enabled; }

engine::Event<bool>& Vibration::OnVibroEnabled() { return engine::Service<State>().onVibroEnabled; }

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        // Stored even while the plug-in is unavailable, so the choice still counts in the next
        // run.
        engine::Preferences::SetInt(EnabledKey, enabled ? 1 : 0);
        ZUB::NextFrameCall::SavePrefs();
    }
    Switch& state = engine::Service<State>().valid_state;
    // Enabling must not leave Unavailable, or CallNative would try the failed plug-in again.
    if (state != Switch::Unavailable) state = enabled ? Switch::Enabled : Switch::Disabled;
    ZUB::Utils::InvokeEach("Vibration", OnVibroEnabled(), enabled);
}

// Out-of-range times are clamped: -5 becomes 0 and 3000000000 becomes 2147483647.
void Vibration::Vibrate(std::int64_t milliseconds) {
    // The bridge carries 32-bit numbers.
    CallNative(
        "Vibrate",
        {static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()))});
}

void Vibration::CallNative(std::string_view nameMethod, const engine::AndroidArguments& args) {
    // Tested before the lookup, so on other platforms the plug-in is never sought and the switch
    // never becomes Unavailable.
    if (!IsEnabled() || !IsAllowPlatform(engine::Device::GetPlatform())) return;
    auto& state = engine::Service<State>();
    try {
        if (!state.native_android_class) state.native_android_class = FindPlugin();
        if (state.native_android_class) {
            state.native_android_class->Call(nameMethod, args);
        } else {
            // A missing plug-in ends here without a log entry; only an exception is logged.
            state.valid_state = Switch::Unavailable;
        }
    } catch (const std::exception& failure) {
        ZUB::Utils::LogException(failure,
                                 "Vibration: com.zubplugins.nativevibration.Vibration class not found!\n");
        state.valid_state = Switch::Unavailable;
    }
}

// Install it before the first Vibrate. If that call finds no plug-in, vibration is off for the
// rest of the run.
void Vibration::InstallStandIn() {
    if (!IsAllowPlatform(engine::Device::GetPlatform())) return;
    auto plugin = std::make_shared<engine::AndroidObject>(PluginClass);
    plugin->DefineMethod("Vibrate", [](const engine::AndroidArguments& args) -> engine::AndroidValue {
        // Expects the int that Vibrate passes; std::get throws for another type.
        engine::Log::Info("The phone vibrates for " + std::to_string(std::get<int>(args.at(0))) + " ms");
        return {};
    });
    engine::AndroidBridge::Install(std::move(plugin));
}

}  // namespace audio
