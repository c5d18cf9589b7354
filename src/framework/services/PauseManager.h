#pragma once

#include "framework/services/SafeEvent.h"

namespace ZUB {

/// The pause of the whole game. An ad or the background never lifts a pause that the player made.
class PauseManager {
public:
    static void StaticAwake();

    static SafeEvent<bool>& OnPause();
    static bool IsPaused();

    /// `save_state` marks it as the player's or the game's own choice.
    static void SetPause(bool pause, bool save_state = true);
    static void TogglePause() { SetPause(!IsPaused()); }

    static void AdShown();
    static void AdClosed();
};

/// Makes the tweens follow the pause.
class TweenInit {
public:
    static void InitDefault();

private:
    static void OnPause(bool paused);
};

}  // namespace ZUB
