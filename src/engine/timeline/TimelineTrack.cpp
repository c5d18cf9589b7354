/*
 * Reads a track's clips from scene data, and works out when a clip ends and how much it weighs at
 * a given time. Describe wraps the track in a ClipList, through which Read appends what ReadClip
 * makes. The concrete track's MakeAsset picks the asset there.
 */
#include "engine/timeline/TimelineTrack.h"

namespace engine {

double TimelineClip::End() const {
    if (duration) return start + *duration;
    // A start of 2, an asset of 5 seconds, clipIn 1 and speed 2 end at 2 + 4 / 2 = 4.
    return start + (asset ? std::max(asset->Duration() - clipIn, 0.0) / speed : 0);
}

float TimelineClip::WeightAt(double time) const {
    const auto ramp = [](double seconds, float blend) {
        return blend > 0 ? Clamp01(static_cast<float>(seconds) / blend) : 1;
    };
    return std::min(ramp(time - start, blendIn), ramp(End() - time, blendOut));
}

void Read(const Value& value, TimelineTrack::ClipList& out) {
    for (std::size_t i = 0; i < value.Size(); ++i)
        out.track.clips.push_back(out.track.ReadClip(value.Item(i)));
}

void TimelineTrack::Describe(Fields& fields) {
    ClipList list{*this};
    fields("clips", list);
}

TimelineClip TimelineTrack::ReadClip(const Value& record) const {
    TimelineClip clip;
    Fields fields(record);
    for (const std::string_view key : record.Keys()) {
        clip.asset = MakeAsset(key);
        if (!clip.asset) continue;
        fields(key, *clip.asset);
        break;
    }
    fields("start", clip.start);
    fields("duration", clip.duration);

    // A setting that the asset does not honour keeps its default and stays unread for
    // RejectUnknown.
    const unsigned capabilities = clip.asset ? clip.asset->Capabilities() : 0;
    if (capabilities & ClipAsset::ClipIn) fields("clipIn", clip.clipIn);
    if (capabilities & ClipAsset::SpeedMultiplier) fields("speed", clip.speed);
    if (capabilities & ClipAsset::Blending) {
        fields("blendIn", clip.blendIn);
        fields("blendOut", clip.blendOut);
    }
    fields.RejectUnknown();
    // End divides by the speed.
    if (clip.speed <= 0) record.Fail("the speed must be above 0");
    return clip;
}

}  // namespace engine
