/*
 * Registers the audio components by name. Three types are called AudioPlayTrack, so two of them
 * carry their namespace in the key to keep the names distinct.
 */
#include "audio/Components.h"

#include "audio/AudioToggle.h"
#include "audio/ButtonClickSound.h"
#include "audio/timeline/AudioPlayTrack.h"

namespace audio {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<AudioToggle>("AudioToggle");
    registry.Add<ButtonClickSound>("ButtonClickSound");
    registry.Add<ZUB::Timeline::AudioPlayTrack>("AudioPlayTrack");
    registry.Add<ZUB::Playables::AudioPlayTrack>("ZUB.Playables.AudioPlayTrack");
    registry.Add<ZUBObsolete::AudioPlayTrack>("ZUBObsolete.AudioPlayTrack");
}

}  // namespace audio
