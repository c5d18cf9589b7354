/*
 * Plays the click sound from the settings, then asks for a 20-millisecond buzz, which platforms
 * other than Android skip.
 */
#include "audio/ButtonClickSound.h"

#include "audio/AudioController.h"
#include "audio/Vibration.h"

namespace audio {

void ButtonClickSound::Play() {
    constexpr int BuzzMilliseconds = 20;
    AudioController::Play(ZUB::ZUBSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(BuzzMilliseconds);
}

}  // namespace audio
