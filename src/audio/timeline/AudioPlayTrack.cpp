/*
 * Passes the track's settings and each timeline clip's own timing on to the clip's sound request,
 * and labels both track and clips. Enabling the track does this once; later changes need
 * RefreshTrack or RefreshClip again.
 */
#include "audio/timeline/AudioPlayTrack.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/settings/ZUBSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Timeline {

void AudioPlayTrack::Describe(engine::Fields& fields) {
    TimelineTrack::Describe(fields);
    fields("group", group);
    fields("allowDuplicate", allowDuplicate);
}

void AudioPlayTrack::OnEnable() {
    RefreshTrack();
    ResetName();
}

void AudioPlayTrack::RefreshTrack() {
    // One Try call spans the whole loop, so a clip that throws leaves those after it as they were.
    Utils::Try("Audio Track", [&] {
        for (engine::TimelineClip& clip : clips) RefreshClip(clip);
    });
}

void AudioPlayTrack::RefreshClip(engine::TimelineClip& timelineClip) const {
    const engine::ClipAsset* asset = timelineClip.asset.get();
    if (!asset) return;
    const auto* sound = dynamic_cast<const AudioPlayAsset*>(asset);
    if (!sound) {
        engine::Log::Error("ZUB Audio Track are not supported Clip of " +
                           engine::FullTypeName(typeid(*asset)));
        return;
    }
    // The asset is const here, but its request is held by pointer and can still be set. The speed
    // becomes the pitch, which AudioPlayName::SetStretching may replace when the playable is made.
    sound->audio.stream->Group(group)
        .AllowDuplicate(allowDuplicate)
        .MixerGroup(mixerGroup)
        .StartTime(timelineClip.clipIn)
        .Pitch(timelineClip.speed);
    timelineClip.displayName = sound->ToString();
}

void AudioPlayTrack::ResetName() { name = "Play " + Audio::AudioGroupSettings::GetDefaultNameGroup(group); }

std::shared_ptr<engine::ClipAsset> AudioPlayTrack::MakeAsset(std::string_view type) const {
    // These strings must match the saved type names exactly; an unknown one yields null.
    if (type == "AudioPlayClip") return std::make_shared<AudioPlayClip>();
    if (type == "AudioPlayName") return std::make_shared<AudioPlayName>();
    if (type == "ZUB.Playables.AudioPlayClip") return std::make_shared<Playables::AudioPlayClip>();
    if (type == "ZUB.Playables.AudioPlayName") return std::make_shared<Playables::AudioPlayName>();
    if (type == "ZUBObsolete.AudioPlayClip") return std::make_shared<ZUBObsolete::AudioPlayClip>();
    if (type == "ZUBObsolete.AudioPlayName") return std::make_shared<ZUBObsolete::AudioPlayName>();
    return nullptr;
}

}  // namespace ZUB::Timeline
