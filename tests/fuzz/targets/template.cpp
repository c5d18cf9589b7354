// A template as the editor hands it over, placed in a scene that is loaded and run for a moment.
#include "Launch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch& launch = *[] {
        auto* made = new fuzz::Launch;
        made->AddScene("Fuzz",
                       R"([{"template": "fuzz/Piece", "position": [1, 2]}, {"template": "fuzz/Piece"}])");
        return made;
    }();
    launch.WriteResource("templates/fuzz/Piece.json", fuzz::Text(data, size));
    launch.Start();
    launch.LoadAndPlay("Fuzz");
    return 0;
}
