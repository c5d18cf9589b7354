#pragma once

#include "engine/ui/EventSystem.h"

namespace audio {

/// Clicks and buzzes when its object is tapped, also while the game is paused.
class ButtonClickSound final : public engine::Component, public engine::PointerHandler {
public:
    static void Play();

    void OnPointerClick(const engine::PointerEvent& /*event*/) override { Play(); }
};

}  // namespace audio
