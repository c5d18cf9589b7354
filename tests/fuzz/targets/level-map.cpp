// A level's map as a level designer hands it over, made into the level's scene and played for a moment.
#include "Launch.h"
#include "engine/assets/Value.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/LevelFile.h"

namespace {

constexpr const char* Name = "Level_Fuzz";
constexpr int PlayedFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch& launch = *[] {
        auto* made = new fuzz::Launch;
        made->game->scenes.push_back({Name, [] { return gameplay::MakeLevelScene(Name); }});
        made->Start();
        return made;
    }();
    launch.WriteResource(std::string("levels/") + Name + ".tmj", fuzz::Text(data, size));
    try {
        (void)gameplay::MakeLevelScene(Name);
    } catch (const engine::DataError& failure) {
        fuzz::Expect(std::string_view(failure.what()).starts_with("levels/Level_Fuzz.tmj"),
                     "the error names the map");
        return 0;
    }

    // Played in a launch of its own, as its objects reach into every part of the game.
    launch.Start();
    const auto loading = engine::SceneDirector::Load(Name);
    launch.Frames(PlayedFrames);
    fuzz::Expect(loading || launch.TakeLogged("is refused") == 1, "a refused level is logged");
    launch.TakeLogged();
    return 0;
}
