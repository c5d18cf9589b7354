// A scene as the editor hands it over, loaded and run for a moment.
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include "Launch.h"
#include "engine/assets/Value.h"

namespace {

constexpr int PlayedFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch& launch = *[] {
        auto* made = new fuzz::Launch;
        made->AddScene("Fuzz");
        return made;
    }();
    launch.WriteResource("scenes/Fuzz.json", fuzz::Text(data, size));
    launch.Start();
    try {
        (void)engine::SceneDirector::Load("Fuzz");
    } catch (const engine::DataError& failure) {
        // Broken game data ends the launch, with this message.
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
