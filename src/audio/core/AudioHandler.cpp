/*
 * Collects the settings of one sound request and starts it. Before the start the setters store
 * values; afterwards volume, looping, pitch, mixer group and completion actions go to the playing
 * sound, while the other settings are refused with a logged error. InternalStart calls Begin,
 * which finishes an empty request, drops one at a closed gate, takes over a playing duplicate or
 * plays on a stream. A request destroyed without a start reports where it was made.
 */
#include "audio/core/AudioHandler.h"

#include <fmt/core.h>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioStream.h"
#include "engine/core/Time.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Audio {

AudioHandler::AudioHandler(std::vector<engine::SoundClip> clips, std::vector<float> intervals,
                           std::source_location madeAt)
    : audio_clips(std::move(clips)), intervals(std::move(intervals)) {
    // Doubles as the flag that the destructor tests. It is set in the editor only, and an empty
    // request has nothing to warn about.
    if (Utils::isEditor() && !audio_clips.empty()) start_call_stack = madeAt;
}

AudioHandler::~AudioHandler() {
    if (!start_call_stack) return;
    AudioControllerBase::LogMessage(
        fmt::format("Sound won't be played because you did not call Start()\n{}:{}",
                    start_call_stack->function_name(), start_call_stack->line()),
        true);
}

void AudioHandler::Describe(engine::Fields& fields) {
    fields("loop", loop);
    fields("volume", volume);
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted()) {
        playingSound.Volume(value);
    } else {
        // A negative volume stands for the default, so -1 is stored as 1.
        volume = value < 0 ? 1 : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
    if (isSoundStarted()) {
        playingSound.Loop(value);
    } else {
        loop = value;
        // Kept in step with loop, because a single sound is looped by the flag and a sequence by
        // this count.
        repeats = value ? -1 : 0;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<engine::MixerGroup> group) {
    if (isSoundStarted()) {
        playingSound.MixerGroup(std::move(group));
    } else {
        mixer_group = std::move(group);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(const engine::Action& action) {
    if (isSoundStarted()) {
        playingSound.OnComplete(action);
    } else {
        // Actions accumulate, so a second call does not replace the first.
        complete_action.Add(action);
    }
    return *this;
}

bool AudioHandler::CheckAllowSetBefore(std::string_view name) const {
    if (isSoundStarted())
        AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", name), true);
    return !isSoundStarted();
}

AudioHandler& AudioHandler::Group(int index) {
    if (CheckAllowSetBefore("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
    if (CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = allowed;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (CheckAllowSetBefore("Ignore Pause")) ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (CheckAllowSetBefore("StartTime")) start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
    if (CheckAllowSetBefore("Intervals")) intervals = std::move(seconds);
    return *this;
}

// Adds pause by pause up to the shorter list: {0.5} plus {1, 2} gives {1.5}. An empty list is
// first filled with zeros, so {} plus {1, 2} gives {1, 2}.
AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
    if (seconds.empty() || !CheckAllowSetBefore("Intervals")) return *this;
    if (intervals.empty()) intervals.resize(seconds.size());
    for (std::size_t i = 0; i < std::min(intervals.size(), seconds.size()); ++i) intervals[i] += seconds[i];
    return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
    start_call_stack.reset();
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

// Covers one pass without repeats. Clips of 2 and 3 seconds, intervals {0.5}, pitch 2 and a frame
// of 0.02 give 0.5 + 1.02 + 1.52 = 3.04 seconds on top of IdleTimeLeft. The absolute pitch keeps
// the length positive when the pitch is negative.
float AudioHandler::CalculateFullLength() const {
    float length = AudioStream::IdleTimeLeft;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) length += intervals[i];
        // The end of each clip is noticed up to a frame late.
        if (audio_clips[i]) length += audio_clips[i].Length() / std::abs(pitch) + engine::Time::Delta();
    }
    return length;
}

PlayingSound AudioHandler::InternalStart(engine::SoundSource* source) {
    // Cleared before Begin, so a request that the gate turns away also counts as started and gives
    // no warning.
    DisableWarning();
    // Kept so that setters called after the start reach this sound.
    playingSound = Begin(source);
    return playingSound;
}

PlayingSound AudioHandler::Begin(engine::SoundSource* source) {
    if (audio_clips.empty()) {
        // Callers waiting for the end go on even when there was nothing to play. The next frame is
        // used so that their actions do not run inside this call.
        complete_action.ForEach([](const engine::Action& action) { NextFrameCall::Add(action); });
        return PlayingSound::Empty();
    }
    // A closed gate drops the request, and its completion actions are not run.
    if (!AudioControllerBase::IsValidPlay()) return PlayingSound::Empty();

    AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
    if (!duplicates_allowed) {
        // Compares the first clip's name, within this group only.
        if (const auto sound = group.GetPlaying(audio_clips.front().Name())) return TakeOver(*sound);
    }

    group.OnPrepareNewSound();
    // A caller's source gets a stream made for it; otherwise the group supplies one.
    const auto stream = source ? AudioStream::Create(*source, group) : group.GetEmpty();
    // A single clip that merely loops has repeats of -1 and stays a plain sound. Any interval,
    // even 0, makes it a sequence.
    const bool isSequence = audio_clips.size() > 1 || repeats > 1 || !intervals.empty();
    PlayingSound sound = stream->Play(*this, !isSequence);
    // Cleared only after Play has received the request, so that starting it again does not bring
    // the same actions along.
    complete_action = {};
    return sound;
}

// The running sound gains this request's actions and takes its volume, pitch, mixer group and
// looping. The start time, intervals and pause setting of the new request are not applied.
PlayingSound AudioHandler::TakeOver(const PlayingSound& sound) const {
    complete_action.ForEach([&sound](const engine::Action& action) { sound.OnComplete(action); });
    sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    return sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(loop);
}

}  // namespace ZUB::Audio
