#pragma once

#include "audio/timeline/AudioPlayAsset.h"

namespace ZUB::Timeline {

/// A timeline track of sounds, which gives them all one group, duplicate rule and mixer group.
class AudioPlayTrack : public engine::TimelineTrack {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

    void RefreshTrack();
    void RefreshClip(engine::TimelineClip& timelineClip) const;
    void RefreshName() { ResetName(); }
    void ResetName();

    std::shared_ptr<engine::MixerGroup> mixerGroup;

private:
    std::shared_ptr<engine::ClipAsset> MakeAsset(std::string_view type) const override;

    int group = 0;
    bool allowDuplicate = true;
};

}  // namespace ZUB::Timeline

// The names that older timelines were saved under.

namespace ZUB::Playables {
class AudioPlayClip final : public Timeline::AudioPlayClip {};
class AudioPlayName final : public Timeline::AudioPlayName {};
class AudioPlayTrack final : public Timeline::AudioPlayTrack {};
}  // namespace ZUB::Playables

namespace ZUBObsolete {
class AudioPlayClip final : public ZUB::Timeline::AudioPlayClip {};
class AudioPlayName final : public ZUB::Timeline::AudioPlayName {};
class AudioPlayTrack final : public ZUB::Timeline::AudioPlayTrack {};
}  // namespace ZUBObsolete
