#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "gameplay/Layers.h"

namespace gameplay {

/// Barrels and crates take no harm for this long, so that none scores while the level settles.
constexpr float PropArmingSeconds = 4;

constexpr float RustleVolume = 0.3F;

/// A timer that ignores the time scale. It is still held, with all tweens, during a pause.
inline void AfterRealSeconds(engine::Tracked& owner, float seconds, engine::Action call) {
    engine::Tween::After(owner, seconds, std::move(call)).RealTime();
}

void PlayPropSound(std::string_view name, float volume = 1);
/// For each sound that a prop may make, as it starts: the sound is decoded after the level's load, one a
/// frame, so that no frame of the drive waits for it.
void PreparePropSound(std::string_view name);
void AddPoints(int points);

/// By the name of the object.
bool IsTruckWheel(const engine::Object& object);

}  // namespace gameplay
