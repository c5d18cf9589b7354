/*
 * Advances one clip at a time and moves on to the next when it ends. Update adds the elapsed time,
 * shows the pose and calls the events that have come due. An event may call Play or destroy the
 * animator, so CallEvents reports whether the caller may go on.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {

void Animator::Describe(Fields& fields) {
    fields("clips", clips);
    fields("default", defaultClip);
    fields("playOnEnable", playOnEnable);
    fields("realTime", realTime);
    fields.Action<std::string>("Play", [this](const std::string& clip) { Play(clip); });
    fields.Action<std::string>("SetTrigger", [this](const std::string& clip) { SetTrigger(clip); });
}

void Animator::OnEnable() {
    if (playOnEnable && !playing && !defaultClip.empty()) Play();
}

void Animator::Play(std::string_view clip) {
    // A pointer into the map, whose nodes stay where they are. An unknown name throws here, before
    // any state has changed.
    playing = &ClipNamed(clip);
    time = 0;
    nextEvent = 0;
    leaveAtEnd = false;
    ++starts;
    playing->Show(0);
}

void Animator::SetTrigger(std::string_view clip) {
    if (!IsPlaying(clip)) Play(clip);
}

void Animator::SetBool(std::string_view clip, bool value) {
    if (value) SetTrigger(clip);
    // False marks only the clip that is playing; for another one it does nothing. A later true
    // takes the mark back.
    if (IsPlaying(clip)) leaveAtEnd = !value;
}

bool Animator::IsPlaying(std::string_view clip) const { return playing == &ClipNamed(clip); }

void Animator::Update() {
    if (!playing) return;
    const KeyFrameClip& clip = *playing;
    time += realTime ? Time::RealDelta() : Time::Delta();

    if (time >= clip.length && clip.loop && !leaveAtEnd) {
        // The events left in this round are called before the time wraps. With a length of 2, a
        // time of 2.3 first calls those up to 2, then goes on at 0.3.
        if (!CallEvents(clip.length)) return;
        time = std::fmod(time, clip.length);
        nextEvent = 0;
    }
    clip.Show(time);
    if (!CallEvents(time) || time < clip.length) return;

    playing = nullptr;
    const std::string& next = leaveAtEnd ? defaultClip : clip.next;
    if (!next.empty()) Play(next);
}

bool Animator::CallEvents(float end) {
    const Ref<Animator> self = this;
    // Play raises `starts`, so a changed count shows that an event began a clip, even the same one
    // again. `self` is tested first, as the members are gone if the animator is.
    const unsigned start = starts;
    const auto& events = playing->events;
    while (nextEvent < events.size() && events[nextEvent].time <= end) {
        events[nextEvent++].value();
        if (!self || starts != start) return false;
    }
    return true;
}

const KeyFrameClip& Animator::ClipNamed(std::string_view name) const {
    const auto found = clips.find(name);
    if (found == clips.end()) {
        throw std::invalid_argument(Owner().Path() + " has no clip named \"" + std::string(name) + '"');
    }
    return found->second;
}

}  // namespace engine
