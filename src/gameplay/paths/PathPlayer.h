#pragma once

#include "engine/scene/Component.h"
#include "gameplay/paths/CarPathData.h"

namespace PathRecord {

/// Moves its truck, as a ghost, along a recorded path: one recorded step for each physics step.
class PathPlayer final : public engine::Component {
public:
    /// Holds the truck at the path's first step. An empty path brakes it where it is.
    void SetPath(RecordedPathParams params);
    void Play();
    /// Makes that step the pose to show.
    void Apply(const OneFrameParams& ofp) { currentOfp = ofp; }
    int GetPointsFromList() { return recordedPathParams.GetPointsFromList(); }

    bool isPlayingNow() const { return isPlaying; }
    /// Stopping brakes the truck.
    void SetPlayingNow(bool value);

private:
    void FixedUpdate() override;
    void ShowCurrentStep();

    RecordedPathParams recordedPathParams;
    bool isPlaying = false;
    OneFrameParams currentOfp;
    std::size_t currentIndex = 0;
};

}  // namespace PathRecord
