#pragma once

#include <string>
#include <vector>

#include "engine/physics/Terrain.h"

namespace gameplay {

/// Exports a level's start, finish and ground for outside tools.
class SaveTrack final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Writes "Game/Levels/Levels_Json/NAME.txt" in the data folder. Throws when it cannot.
    void SaveToJson() const;

    std::string nameLevel = "Level_1";
    engine::Ref<engine::Object> start;
    engine::Ref<engine::Object> finish;
    std::vector<engine::Ref<engine::TerrainPath>> track_paths;
};

}  // namespace gameplay
