#pragma once

#include <memory>
#include <string>

#include "audio/core/AudioHandler.h"
#include "engine/timeline/TimelineTrack.h"

namespace ZUB::Timeline {

/// Plays a timeline clip's request while the clip lasts, as loud as the clip's blend weight says.
class AudioPlayBehaviour final : public engine::ClipBehaviour {
public:
    void OnPlay() override;
    void OnPause() override;
    void PrepareFrame(float weight) override;

    /// Shared by its copies.
    std::shared_ptr<Audio::AudioHandler> stream = std::make_shared<Audio::AudioHandler>();

private:
    Audio::PlayingSound playing;
};

/// A timeline clip that plays through the sound groups.
class AudioPlayAsset : public engine::ClipAsset {
public:
    void Describe(engine::Fields& fields) override { audio.stream->Describe(fields); }
    std::unique_ptr<engine::ClipBehaviour> CreatePlayable(bool realTime) override;
    double Duration() const override;
    unsigned Capabilities() const override;
    virtual std::string ToString() const = 0;

    /// In seconds.
    static double CalculateDuration(const engine::SoundClip& clip);
    static double CalculatePitch(const engine::SoundClip& clip, double required_duration);

    AudioPlayBehaviour audio;

protected:
    double total_duration = 0;
};

/// One that holds its clip.
class AudioPlayClip : public AudioPlayAsset {
public:
    static constexpr const char* displayName = "Audio Clip";

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<engine::ClipBehaviour> CreatePlayable(bool realTime) override;
    std::string ToString() const override { return clip ? "Clip: " + clip.Name() : displayName; }

private:
    engine::SoundClip clip;
};

/// One that names a localized clip, and may stretch it to the length of the standard language's recording.
class AudioPlayName : public AudioPlayAsset {
public:
    static constexpr const char* displayName = "Audio In Resources";

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<engine::ClipBehaviour> CreatePlayable(bool realTime) override;
    std::string ToString() const override { return clipName.empty() ? displayName : "Res: " + clipName; }

    static engine::SoundClip GetClip(std::string_view clipName);
    void SetStretching(const engine::SoundClip& clip);

private:
    std::string clipName;
    double standard_duration = 0;
    bool allow_stretching = false;
};

}  // namespace ZUB::Timeline
