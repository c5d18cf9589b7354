// A template as the editor hands it over, placed in a scene that is loaded and run for a moment.
#include <fmt/core.h>

#include "Launch.h"
#include "engine/assets/Value.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int PlayedFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch& launch = *[] {
        auto* made = new fuzz::Launch;
        made->AddScene("Fuzz",
                       R"([{"template": "fuzz/Piece", "position": [1, 2]}, {"template": "fuzz/Piece"}])");
        return made;
    }();
    launch.WriteResource("templates/fuzz/Piece.json", fuzz::Text(data, size));
    launch.Start();
    try {
        (void)engine::SceneDirector::Load("Fuzz");
    } catch (const engine::DataError& failure) {
        const std::string_view message = failure.what();
        if (message.find(".json") == std::string_view::npos)
            fuzz::Broken(fmt::format("the error names a file: {}", message));
        launch.TakeLogged();
        return 0;
    }
    launch.Frames(PlayedFrames);
    launch.TakeLogged();
    return 0;
}
