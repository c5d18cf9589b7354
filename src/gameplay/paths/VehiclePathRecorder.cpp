/*
 * Builds a path from the truck's pose, one entry for each physics step while isRecordingNow is
 * set. Scores go straight into the path, but crushed props wait in a queue that the physics step
 * empties.
 */
#include "gameplay/paths/VehiclePathRecorder.h"

namespace PathRecord {

void VehiclePathRecorder::Describe(engine::Fields& fields) {
    fields("isRecordingNow", isRecordingNow);
    fields.Action("StopRecording", [this] { StopRecording(); });
}

engine::Routine VehiclePathRecorder::wait() {
    constexpr float StartDelay = 0.5F;
    co_yield engine::Wait::Seconds(StartDelay);
    isRecordingNow = true;
}

void VehiclePathRecorder::AddToScoreList(int points) {
    if (isRecordingNow) recordedPathParams.AddScoreToList(points);
}

void VehiclePathRecorder::AddToCrushedList(int index) {
    if (isRecordingNow) queue.push(index);
}

void VehiclePathRecorder::FixedUpdate() {
    if (!isRecordingNow) return;
    OneFrameParams step;
    step.SetPose(Owner().Position(), Owner().LocalRotation());
    // A step holds one index, so three props crushed at once are spread over three successive
    // steps.
    if (!queue.empty()) {
        step.CrushedObjectIndex = queue.front();
        queue.pop();
    }
    recordedPathParams.AddOneFrameParam(step);
}

}  // namespace PathRecord
