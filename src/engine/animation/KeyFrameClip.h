#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Keys.h"

namespace engine {

/// Key frames for the pose, colour and active state of some objects, and actions to call on the way.
struct KeyFrameClip {
    /// Puts one keyed property as it is at a time.
    using Track = std::function<void(float)>;

    float length = 1;
    bool loop = false;
    /// The clip that follows; with none, the last frame stays.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Key<Action>> events;

    void Show(float time) const;
};

/// Paths in the keys start at the object whose component is being read.
void Read(const Value& value, KeyFrameClip& out);

}  // namespace engine
