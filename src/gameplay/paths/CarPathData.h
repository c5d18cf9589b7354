#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace PathRecord {

/// Two numbers kept in thousandths, which makes a saved path short.
struct Thousandths {
    static Thousandths Of(engine::Vec2 value);
    engine::Vec2 Value() const;

    void Describe(engine::Fields& fields);
    bool operator==(const Thousandths&) const = default;

    int x = 0;
    int y = 0;
};

/// A truck's pose at one physics step.
struct OneFrameParams {
    engine::Vec2 pos() const { return _pos.Value(); }
    /// Degrees counter-clockwise.
    float rot() const;
    engine::Vec2 vel() const { return _vel.Value(); }
    void SetPose(engine::Vec2 position, float degrees);

    void Describe(engine::Fields& fields);
    bool operator==(const OneFrameParams&) const = default;

    Thousandths _pos;
    /// The sine and cosine of half the angle.
    Thousandths _rot;
    Thousandths _vel;
    /// The prop destroyed at this step; 0 for none.
    int CrushedObjectIndex = 0;
};

/// One recorded run, as it is shared with others.
struct CarPathDataNet {
    void Describe(engine::Fields& fields);
    bool operator==(const CarPathDataNet&) const = default;

    std::vector<OneFrameParams> params_;
    std::vector<int> _scoredPoints;
    std::string playerName;
    int carId = 0;
    int clipTime = 0;
    /// The run's score.
    int experience = 0;
};

/// One recorded run, as it is kept on the device.
struct CarPathData : CarPathDataNet {
    void Describe(engine::Fields& fields);
    bool operator==(const CarPathData&) const = default;

    std::string flag;
};

/// Compact JSON, with the members in their declared order.
std::string ToJson(const CarPathDataNet& data);
std::string ToJson(const CarPathData& data);

/// A path being recorded or played.
class RecordedPathParams {
public:
    /// Under a made-up player name.
    RecordedPathParams();

    void AddOneFrameParam(const OneFrameParams& ofp) { list_OneFrameParams.params_.push_back(ofp); }
    void AddScoreToList(int points) { list_OneFrameParams._scoredPoints.push_back(points); }

    /// Past the end: nothing, after calling the action.
    std::optional<OneFrameParams> GetOneFrameParam(std::size_t i,
                                                   const engine::Action& actionIfOverLenght = nullptr) const;
    /// By index, because a truck that stands still records equal steps.
    std::optional<OneFrameParams> GetNextFrameParam(std::size_t current) const {
        return GetOneFrameParam(current + 1);
    }
    /// Takes the earliest scored points; -1 when none are left.
    int GetPointsFromList();

    CarPathData list_OneFrameParams;
};

}  // namespace PathRecord
