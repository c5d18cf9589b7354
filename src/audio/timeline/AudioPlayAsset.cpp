/*
 * Turns timeline clips into sounds started through a request. A derived CreatePlayable first fills
 * the request's clip list and settles the duration, then calls the base version, which hands out a
 * copy of the asset's behaviour. The copy shares the request, so the asset's later settings reach
 * it too.
 */
#include "audio/timeline/AudioPlayAsset.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/settings/ZUBSettings.h"

namespace ZUB::Timeline {
namespace {

constexpr double ShortestStretched = 0.1F;  // seconds
constexpr double MostStretch = 0.15;

}  // namespace

void AudioPlayBehaviour::OnPlay() {
    playing = stream->DisableManagedStopCall().Start();
    playing.allowWarnings = false;
}

// Empties the handle as it stops the sound, so that a later PrepareFrame finds no sound to change.
void AudioPlayBehaviour::OnPause() { std::exchange(playing, {}).Stop(); }

void AudioPlayBehaviour::PrepareFrame(float weight) {
    // The handle takes a negative volume to mean 1, so only a positive one is scaled: weight 0.5
    // on volume 0.8 gives 0.4.
    if (stream->Volume() > 0) playing.Volume(weight * stream->Volume());
}

std::unique_ptr<engine::ClipBehaviour> AudioPlayAsset::CreatePlayable(bool realTime) {
    audio.stream->IgnorePause(realTime);
    return audio.stream->audio_clips.empty() ? nullptr : std::make_unique<AudioPlayBehaviour>(audio);
}

double AudioPlayAsset::Duration() const {
    return audio.stream->audio_clips.empty() ? ClipAsset::Duration() : total_duration;
}

unsigned AudioPlayAsset::Capabilities() const {
    return ClipIn | SpeedMultiplier | Blending | (audio.stream->Loop() ? Looping : 0U);
}

double AudioPlayAsset::CalculateDuration(const engine::SoundClip& clip) {
    return static_cast<double>(clip.SampleCount()) / clip.SampleRate();
}

double AudioPlayAsset::CalculatePitch(const engine::SoundClip& clip, double required_duration) {
    return CalculateDuration(clip) / required_duration;
}

void AudioPlayClip::Describe(engine::Fields& fields) {
    AudioPlayAsset::Describe(fields);
    fields("clip", clip);
}

std::unique_ptr<engine::ClipBehaviour> AudioPlayClip::CreatePlayable(bool realTime) {
    // Replaces the list, so repeated calls do not pile up clips; without a clip it ends up empty
    // and the base returns null.
    audio.stream->audio_clips.assign(clip ? 1 : 0, clip);
    if (clip) total_duration = CalculateDuration(clip);
    return AudioPlayAsset::CreatePlayable(realTime);
}

void AudioPlayName::Describe(engine::Fields& fields) {
    AudioPlayAsset::Describe(fields);
    fields("clipName", clipName);
    fields("standard_duration", standard_duration);
    fields("allow_stretching", allow_stretching);
}

std::unique_ptr<engine::ClipBehaviour> AudioPlayName::CreatePlayable(bool realTime) {
    const engine::SoundClip clip = clipName.empty() ? engine::SoundClip{} : GetClip(clipName);
    audio.stream->audio_clips.assign(clip ? 1 : 0, clip);
    if (clip) SetStretching(clip);
    return AudioPlayAsset::CreatePlayable(realTime);
}

engine::SoundClip AudioPlayName::GetClip(std::string_view clipName) {
    return LocalizationManager::GetSound(clipName);
}

// In the standard language, or while no usable length is stored, this stores the clip's length at
// the current pitch. Otherwise it bends the pitch towards the stored length: 2.2 seconds against 2
// gives pitch 1.1 and lasts 2, while 3 against 2 is held at 1.15 and lasts about 2.61.
void AudioPlayName::SetStretching(const engine::SoundClip& clip) {
    total_duration = CalculateDuration(clip);
    if (!allow_stretching) return;

    Audio::AudioHandler& request = *audio.stream;
    const bool isStandard = LocalizationManager::GetLanguage() == ZUBSettings::settings().audio_standard_lang;
    if (isStandard || standard_duration < ShortestStretched) {
        standard_duration = total_duration / std::abs(request.Pitch());
        return;
    }
    request.Pitch(static_cast<float>(
        std::clamp(CalculatePitch(clip, standard_duration), 1 - MostStretch, 1 + MostStretch)));
    total_duration /= request.Pitch();
}

}  // namespace ZUB::Timeline
