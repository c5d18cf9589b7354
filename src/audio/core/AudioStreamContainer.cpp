/*
 * Keeps the streams of a group, hands out idle ones for new sounds, and applies the group's
 * volume, mute and time scale to their sources. A stream enters `elements` through BindStream;
 * when it stops, it keeps its place if it sits on a pool source and otherwise leaves through
 * UnbindStream. The methods that stop sounds go through ForEachPlaying, because handlers may alter
 * `elements` meanwhile. StopSound, StopSounds and IsSoundPlaying also raise events, so that sounds
 * played by other means can take part.
 */
#include "audio/core/AudioStreamContainer.h"

#include <fmt/core.h>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioStream.h"
#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Audio {
namespace {

using engine::Preferences;

// The test is made before the new stream is added, so the first report comes when 16 exist and a
// 17th is needed.
constexpr std::size_t StreamsWithoutWarning = 15;

}  // namespace

float StoredVolume(std::string_view key) {
    const float volume = Preferences::GetFloat(key, 1);
    return std::isfinite(volume) ? volume : 1;
}

// The later initialisers read Name(), so `stream_type_name` must stay declared ahead of
// `src_parent`, `volume` and `mute`. The parameter has been moved from by then.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(group_settings),
      src_parent(engine::Object::Create("[" + Name() + "] AudioSources")),
      volume(StoredVolume(std::string(settings_volume_pref) + Name())),
      mute(Preferences::GetInt(std::string(settings_muted_pref) + Name()) == 1) {
    src_parent->KeepAcrossScenes();
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) {
        Preferences::SetFloat(std::string(settings_volume_pref) + Name(), value);
        NextFrameCall::SavePrefs();
    }
    // A value of 0.8 with a multiplier of 0.5 gives 0.4, and a stream at 0.5 then plays at 0.2.
    const float multiplied = group_settings.volume_multiplier * value;
    for (const auto& stream : elements) {
        if (stream->src) stream->src->volume = multiplied * stream->Volume();
    }
    Raise(OnGroupVolumeChanged, multiplied);
    volume = value;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    // Set first, so that a sound started by a `groupMuted` handler already takes the new state.
    mute = param;
    if (save_prefs) {
        Preferences::SetInt(std::string(settings_muted_pref) + Name(), param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    for (const auto& stream : elements) {
        if (stream->src) stream->src->mute = param;
    }
    groupMuted.Invoke(param);
}

void AudioStreamContainer::HandleTimeScale(bool value) {
    handle_time_scale = value;
    for (const auto& stream : elements) {
        // Takes off a scale applied earlier: pitch 1.2 heard at 0.6 goes back to 1.2. When scaling
        // is switched on, WaitForEndAudio applies it at its next step.
        if (stream->src) stream->src->pitch = stream->Pitch();
    }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int count = 0;
    ForEachPlaying([&](AudioStream& stream) {
        if (!stream.IsPlayingClip(snd_name, true)) return;
        stream.Stop(fade_duration);
        // A fading sound counts at once, though it is still playing.
        ++count;
    });
    Raise(OnStopSound, snd_name, count);
    return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    auto count = static_cast<int>(elements.size());
    ForEachPlaying([&](AudioStream& stream) { stream.Stop(fade_duration); });
    Raise(OnStopSound, std::string_view{}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
    }
    int counter = 0;
    // Asked only when no stream here matches; a handler answers yes by raising the counter.
    Raise(OnSoundPlayingRequest, snd_name, counter);
    return counter > 0;
}

std::optional<PlayingSound> AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    for (const auto& stream : elements) {
        if (!snd_name.empty() && stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
    }
    return std::nullopt;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        // A caller's own source is not lent to other sounds, and a stream whose source is gone
        // fails this test too.
        if (!stream->IsPlaying() && stream->IsAttachedTo(Pool())) return stream;
    }
    AudioControllerBase::LogMessage("Creating new stream on group " + Name());
    if (Utils::isEditor() && elements.size() > StreamsWithoutWarning) ReportLargePool();
    return AudioStream::Create(src_parent->Add<engine::SoundSource>(), *this);
}

void AudioStreamContainer::ReportLargePool() const {
    std::string message = fmt::format(
        "Too many [{}] sound streams are created for {} group.\nIt is recommended to take measures to reduce "
        "their "
        "number.\nList active streams now:\n",
        elements.size(), Name());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const AudioStream& stream = *elements[i];
        // Idle streams are left out but keep their number, so the list may run 0, 2, 5.
        if (stream.IsPlaying() && stream.IsAttachedTo(Pool()))
            message += fmt::format("{}. {}\n", i, stream.GetClipName());
    }
    AudioControllerBase::LogMessage(message, true);
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!Solo()) return;
    auto counter = static_cast<int>(elements.size());
    ForEachPlaying([&](AudioStream& stream) {
        if (stream.OnComplete.Empty()) {
            // Without a fade the sound ends inside this call, so its pool stream is idle again
            // when GetEmpty looks for one.
            stream.Stop(0);
            return;
        }
        --counter;
        AudioControllerBase::LogMessage(
            fmt::format(
                "[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                Name(), stream.GetClipName()),
            true);
    });
    Raise(OnStopSound, std::string_view{}, counter);
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&stream](const auto& element) { return element.get() == &stream; });
}

void AudioStreamContainer::ForEachPlaying(const std::function<void(AudioStream&)>& visit) const {
    // The shared pointer keeps a stream alive after UnbindStream, and the handle tells whether it
    // still plays the same sound. If a stop handler restarts another stream, that stream's number
    // goes from 4 to 5 while the handle holds 4, and the new sound is passed over.
    std::vector<std::pair<std::shared_ptr<AudioStream>, PlayingSound>> sounds;
    sounds.reserve(elements.size());
    for (const auto& stream : elements) sounds.emplace_back(stream, PlayingSound(*stream));
    for (const auto& [stream, sound] : sounds) {
        if (sound.IsPlaying()) visit(*stream);
    }
}

}  // namespace ZUB::Audio
