#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// What a clip does during one playback of its timeline.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnPlay() = 0;
    /// The clip has ended, or its timeline has stopped.
    virtual void OnPause() = 0;
    /// Every frame in between, with the clip's blend weight from 0 to 1.
    virtual void PrepareFrame(float weight) = 0;
};

/// The content of a clip, as scene data keeps it.
class ClipAsset {
public:
    /// Flags for the clip settings that an asset honours.
    enum Capability : unsigned { Looping = 1, ClipIn = 4, SpeedMultiplier = 8, Blending = 16 };

    virtual ~ClipAsset() = default;

    virtual void Describe(Fields& fields) = 0;
    /// Null for a clip that has nothing to do.
    virtual std::unique_ptr<ClipBehaviour> CreatePlayable(bool realTime) = 0;
    /// In seconds; known once the playable has been made.
    virtual double Duration() const { return 0; }
    virtual unsigned Capabilities() const { return 0; }
};

/// An asset's place on a track. Times are seconds.
struct TimelineClip {
    float start = 0;
    /// The asset's own, unless given.
    std::optional<float> duration;
    /// How far into the asset it starts.
    float clipIn = 0;
    float speed = 1;
    float blendIn = 0;
    float blendOut = 0;
    std::string displayName;
    std::shared_ptr<ClipAsset> asset;

    double End() const;
    float WeightAt(double time) const;
};

/// A row of clips, played by the `TimelinePlayer` on its object or above it.
/// In data a clip is {"start": 1, "ASSET TYPE": {...}}.
class TimelineTrack : public Component {
public:
    void Describe(Fields& fields) override;

    std::string name;
    std::vector<TimelineClip> clips;

protected:
    /// Null for a type that the track does not know.
    virtual std::shared_ptr<ClipAsset> MakeAsset(std::string_view type) const = 0;

private:
    struct ClipList {
        TimelineTrack& track;
    };
    friend void Read(const Value& value, ClipList& out);
    TimelineClip ReadClip(const Value& record) const;
};

}  // namespace engine
