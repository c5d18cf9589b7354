// The preference store as a launch finds it in the data folder, read by the store and by the progress that
// lives in it, then saved at the end of the launch.
#include "engine/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "Launch.h"
#include "engine/device/Files.h"
#include "progress/SaveAndLoadProgress.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

constexpr int Levels = 50;

void ReadEverything(std::string_view text) {
    const auto values = nlohmann::json::parse(text, nullptr, false);
    if (values.is_object()) {
        for (const auto& [key, value] : values.items()) {
            if (!Preferences::Has(key)) continue;
            (void)Preferences::GetInt(key);
            (void)Preferences::GetFloat(key);
            (void)Preferences::GetString(key);
        }
    }
    progress::SaveAndLoadProgress::SynchronizationWithTheOldVersion();
    for (int level = 0; level < Levels; ++level) (void)progress::SaveAndLoadProgress::LoadLevel(level);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch launch;
    const std::string_view text = fuzz::Text(data, size);
    fs::remove_all(launch.Data());
    launch.WriteData("preferences.json", text);

    launch.Start();
    ReadEverything(text);
    const bool unreadable = launch.TakeLogged("is unreadable") > 0;
    const std::string held = Preferences::ToJson();
    launch.Stop();

    if (unreadable) {
        // Nothing of the player's is thrown away: the file is kept, byte for byte.
        const auto kept = engine::ReadFile(launch.Data() / "preferences.unreadable-1.json");
        fuzz::Expect(kept && *kept == text, "an unreadable store is kept as it was");
    }
    // What this launch held is what the next one finds.
    launch.Start();
    const std::string found = Preferences::ToJson();
    fuzz::Expect(launch.TakeLogged("is unreadable") == 0, "the store that a launch leaves is readable");
    fuzz::Expect(found == held, "the next launch finds the values that this one held");
    launch.Stop();
    return 0;
}
