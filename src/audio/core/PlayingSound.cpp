/*
 * Acts on a sound only as long as its stream still plays that same sound. The stream is looked up
 * anew on each use, and the setters return a copy of the handle for chaining. Once the sound is
 * over, setters change nothing, getters return neutral values, and OnComplete and OnStop pass
 * their action to NextFrameCall so that it is not lost.
 */
#include "audio/core/PlayingSound.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioStream.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Audio {

PlayingSound::PlayingSound(AudioStream& playing)
    : allowWarnings(playing.IsPlaying()), stream(playing), playNumber(playing.PlayNumber()) {
    // A handle made from an idle stream is dead from the start and logs no complaints about it.
    if (!playing.IsPlaying()) Dispose();
}

AudioStream* PlayingSound::Stream() const {
    auto* held = static_cast<AudioStream*>(stream.Get());
    // A stream reused for another sound has a new number: a handle that holds 3 gets null once the
    // stream is at 4.
    return held && held->IsPlaying() && held->PlayNumber() == playNumber ? held : nullptr;
}

AudioStream* PlayingSound::CheckAllow() const {
    if (!Stream() && allowWarnings) {
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    }
    return Stream();
}

bool PlayingSound::IsSequence() const { return IsPlaying() && Stream()->IsSequence(); }
float PlayingSound::TimeLeft() const {
    return CheckAllow() ? Stream()->GetTimeLeft() : AudioStream::IdleTimeLeft;
}
int PlayingSound::Loops() const { return CheckAllow() ? Stream()->Loops() : 0; }
float PlayingSound::Pitch() const { return CheckAllow() ? Stream()->Pitch() : 1; }

PlayingSound PlayingSound::Volume(float volume) const {
    if (AudioStream* live = CheckAllow()) live->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (AudioStream* live = CheckAllow()) live->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(std::shared_ptr<engine::MixerGroup> group) const {
    if (AudioStream* live = CheckAllow()) live->SetOutputMixerGroup(std::move(group));
    return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
    if (AudioStream* live = CheckAllow()) live->SetLoops(repetitions);
    return *this;
}

PlayingSound PlayingSound::OnComplete(const engine::Action& action) const {
    if (AudioStream* live = CheckAllow()) {
        live->OnComplete.Add(action);
        // The action stays subscribed, as a later call to Loops can still give the sound an end.
        if (Utils::isEditor() && live->Loops() < 0) {
            AudioControllerBase::LogMessage(AudioStream::wrongOnCompleteSubscribe, true);
        }
    } else {
        // Also reached when the sound was stopped rather than completed.
        NextFrameCall::Add(action);
    }
    return *this;
}

PlayingSound PlayingSound::OnStop(const engine::Action& action) const {
    if (AudioStream* live = CheckAllow()) {
        live->OnStop.Add(action);
    } else {
        NextFrameCall::Add(action);
    }
    return *this;
}

PlayingSound PlayingSound::Stop() const {
    PlayingSound self = *this;  // a stop handler may overwrite this handle
    if (AudioStream* live = CheckAllow()) live->Stop();
    return self;
}

// The wait goes on while the sound plays, and also as long as IsValidPlay returns false, even for
// a dead handle.
bool PlayingSound::MoveNext() { return IsPlaying() || !AudioControllerBase::IsValidPlay(); }

}  // namespace ZUB::Audio
