#pragma once

#include <queue>

#include "engine/scene/Component.h"
#include "gameplay/paths/CarPathData.h"

namespace PathRecord {

/// Notes its truck's pose at every physics step, with the props that it destroys and the points that it
/// scores.
class VehiclePathRecorder final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Turns recording on after half a second.
    engine::Routine wait();
    void StopRecording() { isRecordingNow = false; }

    /// These two do nothing unless it is recording.
    void AddToScoreList(int points);
    void AddToCrushedList(int index);

    RecordedPathParams recordedPathParams;

private:
    void FixedUpdate() override;

    bool isRecordingNow = false;
    /// Destroyed props; each step takes one.
    std::queue<int> queue;
};

}  // namespace PathRecord
