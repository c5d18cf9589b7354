/*
 * Plays one sound at a time on a source and runs the routines that end and fade it. Play sets up
 * the source from the handler's settings, then starts either a single clip, watched by Monitor if
 * it is to end by itself, or a sequence routine. Both routines finish in CompleteStream, which
 * goes through Stop. Stop is the one place where `playing` turns false; it ends the routines and
 * raises OnStop, and only then does CompleteStream raise OnComplete. Volume and pitch are kept
 * unscaled and multiplied by the group's volume or the time scale on their way to the source.
 */
#include "audio/core/AudioStream.h"

#include <fmt/core.h>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioSequenceStream.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/settings/ZUBSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Audio {

using engine::Time;

std::shared_ptr<AudioStream> AudioStream::Create(engine::SoundSource& src, AudioStreamContainer& container) {
    src.playOnEnable = false;
    auto stream = std::make_shared<AudioStream>(src, container);
    container.BindStream(stream);
    return stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        AudioControllerBase::LogMessage("Play is called on null AudioSource", true);
        return PlayingSound::Empty();
    }
    OnComplete = handler.complete_action;
    if (Utils::isEditor() && handler.repeats < 0 && !OnComplete.Empty()) {
        AudioControllerBase::LogMessage(wrongOnCompleteSubscribe, true);
    }

    // Has to come before SetPitch, which reads it to decide whether the time scale applies.
    src->ignoreListenerPause = handler.ignore_pause;
    src->mixerGroup = handler.mixer_group;
    src->mute = container.IsMuted();
    // A sequence repeats through its own counter; on a looping source its first clip would never
    // end.
    src->loop = firstOnly && handler.loop;
    SetPitch(handler.pitch);
    SetVolume(handler.volume);
    playing = true;
    // From here on, handles to an earlier sound of this stream hold an old number and are dead.
    ++playNumber;

    if (firstOnly) {
        src->SetClip(handler.audio_clips.front());
        const float length = src->Clip().Length();
        // Wraps the start into the clip: 7 seconds into a 3-second clip starts at 1. A length of 0
        // is kept away from fmod, which would give NaN.
        src->Play(handler.start_time > 0 && length > 0 ? std::fmod(handler.start_time, length) : 0);
        if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        sequence_playing = std::make_shared<AudioSequenceStream>(*this, handler);
        sequenceRoutine = CoroutineHandler::Start(sequence_playing, false);
        std::vector<std::string> names;
        for (const engine::SoundClip& clip : handler.audio_clips) names.push_back(clip.Name());
        AudioControllerBase::LogMessage("Playing sequence " + Utils::ConvertToString(names));
    }
    return PlayingSound(*this);
}

void AudioStream::Stop() {
    if (!playing) return;
    // UnbindStream drops the group's reference, which may be the last one, while this method is
    // still running.
    const auto keepAlive = shared_from_this();
    smooth_volume_change_action.Stop();
    sequenceRoutine.Stop();
    sequence_playing.reset();
    if (!IsAttachedTo(container.Pool())) container.UnbindStream(*this);
    KillSoundStopMonitor();
    playing = false;
    if (src) {
        LogClip("Stopped");
        src->SetClip({});
    } else {
        AudioControllerBase::LogMessage("Stop is called on null AudioSource");
    }
    // Cleared before OnStop is raised, since a handler may start a new sound on this idle stream,
    // whose subscription must survive.
    OnComplete = {};
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    if (!playing || !src) {
        Stop();
        return;
    }
    // A 5-second fade with 2 seconds left is cut to 2, so that the clip does not run out first.
    if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    // Stop clears OnComplete, so it is copied first. Running it after Stop lets a handler find the
    // stream idle.
    const engine::Event<> completion = OnComplete;
    LogClip("Completed");
    Stop();
    Utils::Try("Audio On Complete", [&] { completion.Invoke(); });
}

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    // A sound at 0.5 in a group at 0.8 with a multiplier of 0.5 gives the source 0.2.
    if (src) src->volume = container.VolumeMultiplierForStreams() * volume;
}

void AudioStream::SetSmoothVolume(float duration, float target, const engine::Action& callback) {
    // An earlier fade must end first, or two routines would pull at the volume together.
    smooth_volume_change_action.Stop();
    if (duration > 0) {
        smooth_volume_change_action = CoroutineHandler::Start(
            Fade(shared_from_this(), duration, engine::Clamp01(target), callback), false);
    } else {
        SetVolume(target);
        callback();
    }
}

engine::Routine AudioStream::Fade(std::shared_ptr<AudioStream> self, float duration, float target,
                                  engine::Action callback) {
    // From 1 to 0.25 over 3 seconds, the rate is 0.25 a second.
    const float rate = std::abs(self->volume_self - target) / duration;
    while (self->volume_self != target) {
        const float seconds = self->IgnoresPause() ? Time::RealDelta() : Time::Delta();
        self->SetVolume(engine::MoveTowards(self->volume_self, target, rate * seconds));
        co_yield engine::Wait::NextFrame();
    }
    callback();
}

bool AudioStream::FollowsTimeScale() const { return container.HandleTimeScale() && !IgnoresPause(); }

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    // Pitch 1.5 at time scale 0.5 sounds at 0.75; `pitch_self` stays 1.5, so that a new scale can
    // be applied afresh.
    if (src) src->pitch = FollowsTimeScale() ? pitch * Time::Scale() : pitch;
}

void AudioStream::SetLoops(int repetitions) {
    if (!src) return;
    if (sequence_playing) {
        src->loop = false;
        sequence_playing->repeats = repetitions;
    } else if (repetitions < 0) {
        src->loop = true;
        // An endless clip has no end to watch for. Asking for 0 or 1 later starts a new monitor.
        KillSoundStopMonitor();
    } else if (repetitions <= 1) {
        src->loop = false;
        StartSoundStopMonitor();
    } else {
        LogClip(
            "Set repetitions not supported for started single play. Try set number of repetitions before "
            "Start playback.",
            true);
    }
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<engine::MixerGroup> group) {
    if (src) src->mixerGroup = std::move(group);
}

int AudioStream::Loops() const {
    if (sequence_playing) return sequence_playing->repeats;
    return src && src->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
    if (!playing || !src) return IdleTimeLeft;
    if (sequence_playing) return sequence_playing->length;
    return src->Clip().Length() / pitch_self - src->Position();
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!playing) return false;
    // This also matches clips of the sequence that are already over or still to come.
    if (searchInWholeSequence && sequence_playing) return sequence_playing->Contains(clip_name);
    return engine::EqualsIgnoringCase(GetClipName(), clip_name);
}

std::string AudioStream::GetClipName() const { return src ? src->Clip().Name() : std::string{}; }

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor.IsRunning())
        sound_stop_monitor = CoroutineHandler::Start(Monitor(shared_from_this()), false);
}

void AudioStream::KillSoundStopMonitor() { std::exchange(sound_stop_monitor, {}).Stop(); }

engine::Routine AudioStream::Monitor(std::shared_ptr<AudioStream> self) {
    // Even an unreadable clip takes a frame, so that the caller has its handle before the sound completes.
    co_yield std::make_shared<WaitForEndAudio>(*self);
    self->CompleteStream();
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !ZUBSettings::settings().audio_controller_debug) return;
    const std::string source = src ? src->Owner().name : "source is missing";
    engine::Log::Write(error ? engine::LogLevel::Error : engine::LogLevel::Info,
                       fmt::format("Audio: {} [{}] {}", source, GetClipName(), msg));
}

bool WaitForEndAudio::MoveNext() {
    if (!stream || !stream->src) return false;
    // The time scale can change while the clip plays, so the unscaled pitch is applied again at
    // each step.
    if (stream->FollowsTimeScale()) stream->SetPitch(stream->pitch_self);
    return stream->src->IsPlaying();
}

}  // namespace ZUB::Audio
