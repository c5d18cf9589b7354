// The store's page of the game, read for the version on sale, which may ask the player to update.
#include "Launch.h"
#include "engine/device/Preferences.h"
#include "framework/store/CheckVersionModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZUB::CheckVersionModule;
    static fuzz::Launch launch(engine::Platform::Android);
    launch.Start();
    (void)CheckVersionModule::ParsePage(fuzz::Text(data, size));
    launch.Frames(2);

    // A version kept for the update request is one that asks for it.
    const std::string kept = engine::Preferences::GetString("requereVersionUpdateStr");
    fuzz::Expect(kept.empty() || CheckVersionModule::IsAvailableUpdateApp(), "a kept version is a newer one");
    launch.Stop();
    launch.TakeLogged();
    return 0;
}
