#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/KeyFrameClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays key-frame clips, one at a time, on its object and that object's descendants. See docs/animation.md.
/// While it is disabled its clip stands still. An unknown clip name throws.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts the default clip, unless another is under way.
    void OnEnable() override;

    /// From its start, which shows at once.
    void Play(std::string_view clip);
    /// The default clip.
    void Play() { Play(defaultClip); }
    /// Plays the clip of that name, unless it is under way.
    void SetTrigger(std::string_view clip);
    /// True plays the clip of that name. False lets it run to its end and go back to the default clip.
    void SetBool(std::string_view clip, bool value);
    bool IsPlaying(std::string_view clip) const;

    /// Goes on while the game is paused.
    void SetRealTime(bool value) { realTime = value; }

private:
    void Update() override;
    const KeyFrameClip& ClipNamed(std::string_view name) const;
    /// Calls the events up to `end` that have not been called. False when one of them took over.
    bool CallEvents(float end);

    std::map<std::string, KeyFrameClip, std::less<>> clips;
    std::string defaultClip;
    bool playOnEnable = true;
    bool realTime = false;

    const KeyFrameClip* playing = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    bool leaveAtEnd = false;
    unsigned starts = 0;
};

}  // namespace engine
