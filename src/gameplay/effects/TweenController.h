#pragma once

#include "engine/scene/Tween.h"

/// Tween commands that first check that the tween is in a state to take them.
namespace GameHelpers::TweenController {

inline void TweenKill(const engine::Tween& tween) { tween.Kill(); }
inline void SequenceKill(const engine::Tween& sequence) { sequence.Kill(); }
inline void TweenPause(const engine::Tween& tween) { tween.Pause(); }

inline void TweenPlay(const engine::Tween& tween) {
    if (!tween.IsPlaying()) tween.Play();
}

/// A paused tween stays where it is.
inline void TweenRestart(const engine::Tween& tween) {
    if (tween.IsPlaying()) tween.Restart();
}

}  // namespace GameHelpers::TweenController
