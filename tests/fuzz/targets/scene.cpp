// A scene as the editor hands it over, loaded and run for a moment.
#include "Launch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch& launch = *[] {
        auto* made = new fuzz::Launch;
        made->AddScene("Fuzz");
        return made;
    }();
    launch.WriteResource("scenes/Fuzz.json", fuzz::Text(data, size));
    launch.Start();
    launch.LoadAndPlay("Fuzz");
    return 0;
}
