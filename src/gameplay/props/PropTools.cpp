/*
 * Gives the props one shared way to play and prepare sounds, to score and to recognise a wheel.
 */
#include "gameplay/props/PropTools.h"

#include "audio/AudioController.h"
#include "engine/sound/SoundSource.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/level/PlaygroundController.h"

namespace gameplay {

void PlayPropSound(std::string_view name, float volume) {
    audio::AudioController::PlaySound(name, audio::StreamGroup::FX, volume, false);
}

void PreparePropSound(std::string_view name) {
    engine::SoundSource::DecodeAhead(ZUB::LocalizationManager::GetSound(name));
}

void AddPoints(int points) {
    PlaygroundController& level = *PlaygroundController::Instance();
    // The setter takes a total, not an increment, so the current points are read first: 7 with 5
    // added is written as 12.
    level.Points(level.Points() + points);
}

bool IsTruckWheel(const engine::Object& object) {
    return object.name == "Back Wheel" || object.name == "Forward Wheel";
}

}  // namespace gameplay
