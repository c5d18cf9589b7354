#pragma once

#include <memory>
#include <vector>

#include "engine/animation/KeyFrameClip.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

/// Plays a staged scene once: its own key frames and events, and the tracks on its object and below it.
class TimelinePlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Stop(); }

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// In seconds.
    float Duration() const { return staging.length; }

private:
    struct Playable {
        TimelineClip clip;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool begun = false;
    };

    void Update() override;
    void StepClips();

    KeyFrameClip staging;
    bool realTime = false;

    std::vector<Playable> playables;
    bool playing = false;
    double time = 0;
    std::size_t nextEvent = 0;
};

}  // namespace engine
