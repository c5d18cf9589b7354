#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "framework/scenes/SceneLoaderBase.h"
#include "framework/utilities/BufferManager.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/truck/Vehicle2D.h"
#include "progress/LevelConfiguration.h"
#include "support/GameTest.h"

namespace gameplay {

/// Plays a flat level that starts at x = 0 and finishes at x = 200.
class FlatLevelTest : public GameTest {
protected:
    struct Prop {
        std::string name;
        float x;
        float y = 0;
    };

    /// The level file, with the props placed.
    static std::string Map(const std::vector<Prop>& props) {
        std::string placed;
        for (const auto& [name, x, y] : props) {
            if (!placed.empty()) placed += ',';
            placed += fmt::format(R"({{"type": "props/{}", "x": {}, "y": {}}})", name, x, -y);
        }
        return R"({
            "tilewidth": 1, "properties": [{"name": "world", "value": "meadow"}], "layers": [
            {"name": "ground", "objects": [{"x": 0, "y": 0, "polyline": [{"x": -20, "y": 0}, {"x": 230, "y": 0}]}]},
            {"name": "markers", "objects": [{"type": "Start", "x": 0, "y": 0}, {"type": "Finish", "x": 200, "y": 0}]},
            {"name": "props", "objects": [)" +
               placed + "]}]}";
    }

    /// Returns once the level has loaded, with the countdown still to come.
    void Load(const std::vector<Prop>& props, progress::TruckType truck = progress::TruckType::RedPickup) {
        WriteResource(fmt::format("levels/Level_{}.tmj", number), Map(props));
        Launch();
        Frames(2);
        ASSERT_TRUE(Until([] { return !ZUB::SceneManagement::SceneLoaderBase::IsLoadingLevel(); }));
        ZUB::BufferManager::SetVar(ZUB::Vars::SelectedTruck, truck);
        progress::LevelConfiguration::At(number).Load();
        ASSERT_TRUE(Until([] { return static_cast<bool>(PlaygroundController::Instance()); }));
        Frames();
    }

    /// Returns when the truck is free and the props are armed.
    void Start(const std::vector<Prop>& props, progress::TruckType truck = progress::TruckType::RedPickup) {
        Load(props, truck);
        Seconds(5);
    }

    [[nodiscard]] bool DriveTo(float x) {
        Level().CarGase(1);
        return Until([=] { return Truck().Position().x > x; });
    }

    static PlaygroundController& Level() { return *PlaygroundController::Instance(); }
    static engine::Object& Truck() { return Level().SelectedVehicle().Owner(); }

    /// Which of the game's levels it stands in for.
    int number = 0;
};

}  // namespace gameplay
