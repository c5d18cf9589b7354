/*
 * Turns recorded runs into compact JSON and back, and hands out their steps and scores for
 * playback. Positions, rotations and velocities are held as whole thousandths, so what is read
 * back is rounded. The Record functions write the members and the Describe methods read them, so
 * both must use the same names.
 */
#include "gameplay/paths/CarPathData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

namespace PathRecord {
namespace {

using engine::Json;

constexpr float Thousand = 1000;

Json Record(Thousandths pair) { return {{"x", pair.x}, {"y", pair.y}}; }

Json Record(const CarPathDataNet& data) {
    Json steps = Json::array();
    for (const OneFrameParams& step : data.params_) {
        steps.push_back({{"_pos", Record(step._pos)},
                         {"_rot", Record(step._rot)},
                         {"_vel", Record(step._vel)},
                         {"CrushedObjectIndex", step.CrushedObjectIndex}});
    }
    return {{"params_", std::move(steps)},   {"_scoredPoints", data._scoredPoints},
            {"playerName", data.playerName}, {"carId", data.carId},
            {"clipTime", data.clipTime},     {"experience", data.experience}};
}

}  // namespace

// Rounds to the nearest thousandth: 1.2346 is kept as 1235 and comes back as 1.235. Values must
// stay within about two million either way to fit an int.
Thousandths Thousandths::Of(engine::Vec2 value) {
    return {static_cast<int>(std::lround(value.x * Thousand)),
            static_cast<int>(std::lround(value.y * Thousand))};
}

engine::Vec2 Thousandths::Value() const { return engine::Vec2(x, y) / Thousand; }

void Thousandths::Describe(engine::Fields& fields) {
    fields.Required("x", x);
    fields.Required("y", y);
}

// The sine is in x and the cosine in y. Since atan2 needs only their ratio and signs, rounding
// both does little harm: 90 degrees is stored as 707 and 707, which gives 45, doubled to 90.
float OneFrameParams::rot() const {
    const engine::Vec2 half = _rot.Value();
    return engine::Degrees(2 * std::atan2(half.x, half.y));
}

// Leaves the velocity and the crushed prop as they were. Full turns are not kept: 450 degrees
// reads back as about -270, the same pose.
void OneFrameParams::SetPose(engine::Vec2 position, float degrees) {
    const float half = engine::Radians(degrees) / 2;
    _pos = Thousandths::Of(position);
    _rot = Thousandths::Of({std::sin(half), std::cos(half)});
}

void OneFrameParams::Describe(engine::Fields& fields) {
    fields.Required("_pos", _pos);
    fields.Required("_rot", _rot);
    fields("_vel", _vel);
    fields("CrushedObjectIndex", CrushedObjectIndex);
}

void CarPathDataNet::Describe(engine::Fields& fields) {
    fields.Required("params_", params_);
    fields("_scoredPoints", _scoredPoints);
    fields("playerName", playerName);
    fields("carId", carId);
    fields.Required("clipTime", clipTime);
    fields.Required("experience", experience);
}

// The flag is optional, so a run in the shared form, which has none, can be read as this type too.
void CarPathData::Describe(engine::Fields& fields) {
    CarPathDataNet::Describe(fields);
    fields("flag", flag);
}

std::string ToJson(const CarPathDataNet& data) { return Record(data).dump(); }

std::string ToJson(const CarPathData& data) {
    Json record = Record(data);
    record["flag"] = data.flag;
    return record.dump();
}

RecordedPathParams::RecordedPathParams() {
    constexpr int PlayerNumbers = 999;
    list_OneFrameParams.playerName = "Player" + std::to_string(engine::Random::Range(0, PlayerNumbers));
}

// With three steps, indices 0 to 2 give a copy of a step, and 3 gives nothing.
std::optional<OneFrameParams> RecordedPathParams::GetOneFrameParam(
    std::size_t i, const engine::Action& actionIfOverLenght) const {
    if (i < list_OneFrameParams.params_.size()) return list_OneFrameParams.params_[i];
    actionIfOverLenght();
    return std::nullopt;
}

// Uses up the recording: scores 10 and 25 come out as 10, 25 and then -1, and a run saved
// afterwards no longer holds them.
int RecordedPathParams::GetPointsFromList() {
    std::vector<int>& scored = list_OneFrameParams._scoredPoints;
    if (scored.empty()) return -1;
    const int points = scored.front();
    scored.erase(scored.begin());
    return points;
}

}  // namespace PathRecord
