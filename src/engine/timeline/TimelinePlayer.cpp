/*
 * Runs a timeline on a clock that each update advances. Play collects a behaviour for every clip
 * that yields one. Update then shows the key frames, raises the events that are due and steps the
 * clips, until Stop pauses those that have begun.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/core/Time.h"

namespace engine {

void TimelinePlayer::Describe(Fields& fields) {
    fields.Required("staging", staging);
    fields("realTime", realTime);
}

void TimelinePlayer::Play() {
    Stop();
    for (const TimelineTrack* track : Owner().GetAllInChildren<TimelineTrack>()) {
        for (const TimelineClip& clip : track->clips) {
            auto behaviour = clip.asset ? clip.asset->CreatePlayable(realTime) : nullptr;
            if (behaviour) playables.push_back({clip, std::move(behaviour)});
        }
    }
    playing = true;
    time = 0;
    nextEvent = 0;
}

void TimelinePlayer::Stop() {
    playing = false;
    // The list is emptied before the calls, so an OnPause that stops or restarts the player does
    // not disturb this loop.
    for (const Playable& playable : std::exchange(playables, {})) {
        if (playable.begun) playable.behaviour->OnPause();
    }
}

void TimelinePlayer::Update() {
    if (!playing) return;
    time += realTime ? Time::RealDelta() : Time::Delta();
    staging.Show(static_cast<float>(time));
    // Events must be in time order, as the loop ends at the first later one. An event may also
    // stop the player.
    while (playing && nextEvent < staging.events.size() && staging.events[nextEvent].time <= time) {
        staging.events[nextEvent++].value();
    }
    StepClips();
    if (time >= Duration()) Stop();
}

void TimelinePlayer::StepClips() {
    for (Playable& playable : playables) {
        if (time < playable.clip.start) continue;
        if (time >= playable.clip.End()) {
            if (playable.begun) playable.behaviour->OnPause();
            playable.begun = false;
            continue;
        }
        if (!std::exchange(playable.begun, true)) playable.behaviour->OnPlay();
        playable.behaviour->PrepareFrame(playable.clip.WeightAt(time));
    }
}

}  // namespace engine
