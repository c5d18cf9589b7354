/*
 * Answers lookups from one parsed document that a shared SettingsFile keeps in memory. It loads
 * when the service is created and again on the first Input phase after a return from the
 * background, raising the event only if the text differs.
 */
#include "ads/standins/RemoteSettings.h"

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace ZUB::StandIns {
namespace {

using engine::Application;

class SettingsFile {
public:
    SettingsFile() {
        Reload();
        Application::Current().OnPhase(engine::Phase::Input, [this] {
            // The exchange stores the new state and yields the old one, so the condition holds
            // only in the frame in which the game comes back.
            const bool wasAway = std::exchange(away, Application::Current().IsInBackground());
            if (wasAway && !away && Reload()) engine::Guarded([this] { updated.Invoke(); });
        });
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (!document.json) return fallback;
        try {
            const engine::Value record(document);
            // The value is read into fallback, which already holds the default for a key that is
            // absent.
            engine::Fields{record}(key, fallback);
        } catch (const engine::DataError& failure) {
            engine::Log::Warning(failure.what());
        }
        return fallback;
    }

    engine::Event<> updated;

private:
    bool Reload() {
        const auto file = engine::Device::DataFolder() / "remote-settings.json";
        // The text is stored before it is parsed, so a malformed file is reported once and not on
        // every return.
        if (const auto now = engine::ReadFile(file); std::exchange(text, now) == now) return false;
        document = {};
        try {
            if (text) document = engine::Document::Parse(file.string(), *text);
        } catch (const engine::DataError& failure) {
            engine::Log::Warning(failure.what());
        }
        return true;
    }

    std::optional<std::string> text;
    engine::Document document;
    bool away = false;
};

SettingsFile& File() { return engine::Service<SettingsFile>(); }

}  // namespace

int RemoteSettings::GetInt(std::string_view key, int fallback) { return File().Get(key, fallback); }

bool RemoteSettings::GetBool(std::string_view key, bool fallback) { return File().Get(key, fallback); }

std::string RemoteSettings::GetString(std::string_view key) { return File().Get(key, std::string()); }

engine::Event<>& RemoteSettings::OnUpdated() { return File().updated; }

}  // namespace ZUB::StandIns
