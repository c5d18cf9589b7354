#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Keys.h"

namespace engine {

/// Where a bone stands within its parent, as in the drawings: SVG units, y down, degrees clockwise.
struct BonePose {
    static constexpr int NoPicture = -1;

    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};
    float alpha = 1;
    /// Into `Rig::pictures`.
    int picture = NoPicture;
};

/// One entry per bone of a rig.
using RigPose = std::vector<BonePose>;

/// A movement of a rig, as changes to whatever pose it is applied to.
struct RigAnimation {
    enum class Channel { x, y, angle, spin, scaleX, scaleY, alpha, picture };

    struct Track {
        std::size_t bone = 0;
        Channel channel = Channel::x;
        Curve curve;
        std::vector<Key<int>> pictures;
    };

    float length = 1;
    /// Played underneath, each looping at its own length.
    std::vector<const RigAnimation*> layers;
    std::vector<Track> tracks;

    /// Played once, it holds its own last keys at the end, and its layers stop.
    void Apply(RigPose& pose, double time, bool loop) const;
};

/// A character made of pictures on bones, with its animations: "rigs/NAME.json". See docs/animation.md.
struct Rig {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
    };

    /// Read at first use and shared. Throws `DataError`.
    static std::shared_ptr<const Rig> Load(const std::string& name);
    static std::shared_ptr<const Rig> From(const Value& record);

    Rig() = default;
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// Null for an unknown name.
    const RigAnimation* Find(std::string_view animation) const;

    /// The size it is shown at, against its drawings.
    float scale = 1;
    std::vector<Bone> bones;
    RigPose rest;
    /// The bones that can show a picture, back to front.
    std::vector<std::size_t> order;
    std::vector<std::string> pictures;
    std::map<std::string, RigAnimation, std::less<>> animations;
    /// Runs under everything else: breathing and blinking.
    RigAnimation always;
};

}  // namespace engine
