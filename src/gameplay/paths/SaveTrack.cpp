/*
 * Collects a level's start, finish and ground paths into one JSON object and writes it to a text
 * file named by nameLevel.
 */
#include "gameplay/paths/SaveTrack.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace gameplay {
namespace {

using engine::Json;

/// The format holds its numbers as texts.
Json Vect2(engine::Vec2 point) {
    // The point (1.5, -0.25) becomes an object whose x is the text "1.5" and whose y is the text
    // "-0.25".
    return {{"x", fmt::format("{}", point.x)}, {"y", fmt::format("{}", point.y)}};
}

}  // namespace

void SaveTrack::Describe(engine::Fields& fields) {
    fields("nameLevel", nameLevel);
    fields("start", start);
    fields("finish", finish);
    fields("track_paths", track_paths);
    fields.Action("SaveToJson", [this] { SaveToJson(); });
}

void SaveTrack::SaveToJson() const {
    Json track{{"posStart", Vect2(start->Position())},
               {"posFinish", Vect2(finish->Position())},
               {"trackPartPosition", Json::array()},
               {"trackObjects", Json::array()}};
    // Each path adds one entry to both arrays, so entry 2 of trackPartPosition belongs to entry 2
    // of trackObjects. Keep the two pushes together.
    for (const auto& path : track_paths) {
        Json points = Json::array();
        // Vertices go out as the path gives them, with the owner's position kept apart.
        for (const engine::Vec2 vertex : path->Vertices()) points.push_back(Vect2(vertex));
        track["trackPartPosition"].push_back(Vect2(path->Owner().Position()));
        track["trackObjects"].push_back(Json{{"points", std::move(points)}});
    }
    engine::WriteFileAtomically(
        engine::Device::DataFolder() / "Game/Levels/Levels_Json" / (nameLevel + ".txt"), track.dump());
}

}  // namespace gameplay
