/*
 * Turns rig records into shared `Rig` objects and plays their animations onto poses. `Rig::Load`
 * merges a file with its bases and hands the record to `RigReader`, which swaps the names of bones
 * and pictures for indices and those of layers for pointers, so that `Apply` looks up no names
 * while a rig plays. Bones and animations may refer to earlier ones alone, which rules out cycles
 * among parents and layers. `Apply` changes the pose it is given, so a caller starts from the rest
 * pose and applies one animation after another.
 */
#include "engine/animation/Rig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

using Channel = RigAnimation::Channel;

/// Deeper than this, the bases can only be going round in a circle.
constexpr int MaxBases = 8;

// Holds a reference to each loaded rig, so a rig outlives its last player and a later load finds
// it here.
struct LoadedRigs {
    std::map<std::string, std::shared_ptr<const Rig>> byName;
};

std::string PathOf(const std::string& name) { return "rigs/" + name + ".json"; }

/// The file's record, laid over that of its base.
Json WithBases(const std::string& name, int depth = 0) {
    const Document document = Resources::Load(PathOf(name));
    const Value record(document);
    if (!record.Has("base")) return record.Raw();
    if (depth == MaxBases) record.Fail("this rig is its own base");
    Json merged = WithBases(record.Member("base").String(), depth + 1);
    // The patch works member by member: over a base with scale 1 and art "a", a record that gives
    // just scale 2 yields scale 2 and art "a". Nested objects merge the same way, lists are
    // replaced whole, and a null removes the base's member.
    merged.merge_patch(record.Raw());
    // The patch brought this record's own "base" back in, and `ReadRig` would refuse it as an
    // unknown field.
    merged.erase("base");
    return merged;
}

/// Fills a rig from its record, turning names into indices.
class RigReader {
public:
    explicit RigReader(Rig& rig) : rig(rig) {}

    // The order matters: the art folder must be known before any bone or track names a picture,
    // the bones before the drawing order and the tracks look them up, and the animations before
    // "always" points at them.
    void ReadRig(const Value& record) {
        Fields fields(record);
        ReadLater later;
        fields("art", artFolder);
        fields("scale", rig.scale);
        // Declared so that `RejectUnknown` accepts them; their contents are read below, once the
        // plain fields are in.
        for (const char* name : {"bones", "order", "animations", "always"}) fields(name, later);
        fields.RejectUnknown();

        const Value bones = record.Member("bones");
        for (const std::string_view name : bones.Keys()) ReadBone(name, bones.Member(name));

        const Value order = record.Member("order");
        for (std::size_t i = 0; i < order.Size(); ++i) {
            rig.order.push_back(BoneNamed(order.Item(i).String(), order.Item(i)));
        }

        const Value animations = record.Member("animations");
        for (const std::string_view name : animations.Keys()) {
            rig.animations.emplace(name, ReadAnimation(animations.Member(name)));
        }
        // Keeps its default length and has no tracks, so it does nothing but run its layers.
        if (record.Has("always")) rig.always.layers = ReadLayers(record.Member("always"));
    }

private:
    void ReadBone(std::string_view name, const Value& record) {
        BonePose pose;
        std::string parent;
        std::string picture;
        Fields fields(record);
        fields("parent", parent);
        fields("picture", picture);
        fields("at", pose.position);
        fields("angle", pose.angle);
        fields("scale", pose.scale);
        fields.RejectUnknown();

        Rig::Bone bone{std::string(name), std::nullopt};
        // Looked up before this bone is added, so a bone can't be its own parent and a parent's
        // index is always the lower one. `RigPlayer` places bones in a single pass on the strength
        // of that.
        if (!parent.empty()) bone.parent = BoneNamed(parent, record);
        pose.picture = PictureNamed(picture);
        rig.bones.push_back(std::move(bone));
        rig.rest.push_back(pose);
    }

    RigAnimation ReadAnimation(const Value& record) {
        RigAnimation animation;
        Fields fields(record);
        ReadLater later;
        fields("length", animation.length);
        fields("with", later);
        fields("keys", later);
        fields.RejectUnknown();
        // `Apply` takes the time modulo the length, which has no result for 0.
        if (animation.length <= 0) record.Fail("the length must be above 0");

        if (record.Has("with")) animation.layers = ReadLayers(record.Member("with"));
        if (!record.Has("keys")) return animation;
        const Value keys = record.Member("keys");
        for (const std::string_view target : keys.Keys()) {
            animation.tracks.push_back(ReadTrack(target, keys.Member(target), animation.length));
        }
        return animation;
    }

    // The pointers lead into `rig.animations`, a map whose entries stay put as more are added. An
    // animation is entered after it has been read, so it can't find itself here.
    std::vector<const RigAnimation*> ReadLayers(const Value& names) const {
        std::vector<const RigAnimation*> layers;
        for (std::size_t i = 0; i < names.Size(); ++i) {
            layers.push_back(rig.Find(names.Item(i).String()));
            if (!layers.back()) names.Item(i).Fail("no earlier animation has this name");
        }
        return layers;
    }

    RigAnimation::Track ReadTrack(std::string_view target, const Value& keys, float length) {
        const std::size_t dot = target.find('.');
        // Without a dot, `dot + 1` wraps round to 0 and the whole target is parsed as a channel;
        // the check below then refuses it whatever came out.
        const auto channel = ParseEnum<Channel>(target.substr(dot + 1));
        if (dot == std::string_view::npos || !channel) keys.Fail("expected BONE.CHANNEL");

        RigAnimation::Track track;
        track.bone = BoneNamed(target.substr(0, dot), keys);
        track.channel = *channel;
        // Numbers blend, so they reach from end to end: five over 2 seconds lie at 0, 0.5, 1, 1.5
        // and 2. Pictures jump, so four over 2 seconds start at 0, 0.5, 1 and 1.5, and the last
        // gets its share of time too.
        if (channel != Channel::picture) {
            track.curve = Curve(ReadKeys<float>(keys, length, KeySpacing::EndToEnd));
            return track;
        }
        for (const auto& key : ReadKeys<std::string>(keys, length, KeySpacing::EqualShares)) {
            track.pictures.push_back({key.time, PictureNamed(key.value)});
        }
        return track;
    }

    std::size_t BoneNamed(std::string_view name, const Value& place) const {
        const auto bone = std::ranges::find(rig.bones, name, &Rig::Bone::name);
        if (bone == rig.bones.end()) place.Fail("no earlier bone is named \"" + std::string(name) + '"');
        return static_cast<std::size_t>(bone - rig.bones.begin());
    }

    // Gives equal paths one index, adding a path when it is first met. A name with a slash is
    // taken as a full path, any other lies in the art folder.
    int PictureNamed(const std::string& name) {
        if (name.empty()) return BonePose::NoPicture;
        const std::string path = name.find('/') == std::string::npos ? artFolder + '/' + name : name;
        auto known = std::ranges::find(rig.pictures, path);
        if (known == rig.pictures.end()) known = rig.pictures.insert(known, path);
        return static_cast<int>(known - rig.pictures.begin());
    }

    Rig& rig;
    std::string artFolder;
};

}  // namespace

// Layers go first, so this animation's tracks come on top: moves and angles add, scales and alphas
// multiply, and a picture replaces the one before.
void RigAnimation::Apply(RigPose& pose, double time, bool loop) const {
    constexpr double FullTurn = 360;
    const bool ended = !loop && time >= length;
    if (!ended) {
        for (const RigAnimation* layer : layers) layer->Apply(pose, time, true);
    }

    const float moment = ended ? length : static_cast<float>(std::fmod(time, length));
    for (const Track& track : tracks) {
        BonePose& bone = pose[track.bone];
        const float value = track.curve.At(moment);
        switch (track.channel) {
            case Channel::x: bone.position.x += value; break;
            case Channel::y: bone.position.y += value; break;
            case Channel::angle: bone.angle += value; break;
            case Channel::spin:
                // The key is a speed in degrees per second, multiplied by the whole time rather
                // than the moment within the loop, so the turn doesn't jump back at each repeat.
                // At 90 and 5 seconds that is 450, which `fmod` brings to 90.
                bone.angle += static_cast<float>(std::fmod(value * (ended ? length : time), FullTurn));
                break;
            case Channel::scaleX: bone.scale.x *= value; break;
            case Channel::scaleY: bone.scale.y *= value; break;
            case Channel::alpha: bone.alpha *= value; break;
            case Channel::picture: bone.picture = KeyAt(track.pictures, moment).value; break;
        }
    }
}

std::shared_ptr<const Rig> Rig::Load(const std::string& name) {
    // If loading throws, the entry stays null and the next call tries again.
    auto& rig = Service<LoadedRigs>().byName[name];
    if (!rig) {
        const Json json = WithBases(name);
        const std::string place = PathOf(name);
        rig = From(Value(json, place));
    }
    return rig;
}

std::shared_ptr<const Rig> Rig::From(const Value& record) {
    auto rig = std::make_shared<Rig>();
    RigReader(*rig).ReadRig(record);
    return rig;
}

const RigAnimation* Rig::Find(std::string_view animation) const {
    const auto found = animations.find(animation);
    return found == animations.end() ? nullptr : &found->second;
}

}  // namespace engine
