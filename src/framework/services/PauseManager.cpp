/*
 * Holds one pause state for the game and passes its changes to the time scale, the tweens and the
 * subscribers. Ads and the application's own pause come in through PauseForSystem, which stands
 * back while a saved pause is in force. SetPause is where the state changes, and its event drives
 * TweenInit.
 */
#include "framework/services/PauseManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "framework/hubs/AdsInterop.h"
#include "framework/services/ApplicationEventAgent.h"
#include "framework/services/AwakeStatic.h"
#include "framework/services/CoroutineHandler.h"

namespace ZUB {

using namespace engine;

namespace {

struct PauseState {
    SafeEvent<bool> pauseEvent;
    // Set by calls with save_state, and keeps system events from changing the pause.
    bool game_paused = false;
    bool paused = false;
    std::vector<Tween> paused_tweens;
};

/// Undoes whatever raises the time scale during a pause.
Routine UpdateTimeScale() {
    while (PauseManager::IsPaused()) {
        Time::SetScale(0);
        co_yield Wait::FixedStep();
    }
}

void PauseForSystem(bool pause) {
    // If the player pauses and an ad then opens and closes, both ad events stop here and the game
    // stays paused.
    if (!Service<PauseState>().game_paused) PauseManager::SetPause(pause, false);
}

void OnApplicationPause(bool pause) {
    // While a full-screen ad is up, its closing decides when to resume, not the application's
    // return.
    if (!AdsInterop::IsFullScreenShown()) PauseForSystem(pause);
}

}  // namespace

void PauseManager::StaticAwake() {
    // Throws when start-up is switched off, so nothing below gets subscribed.
    AwakeStatic::Done("PauseManager");
    AdsInterop::OnInterstitialShown().Add(&AdShown);
    AdsInterop::OnRewardedShown().Add(&AdShown);
    AdsInterop::OnInterstitialClosed().Add(&AdClosed);
    AdsInterop::OnRewardedClosed().Add(&AdClosed);
    ApplicationEventAgent::OnPause().Add(&OnApplicationPause);
}

SafeEvent<bool>& PauseManager::OnPause() { return Service<PauseState>().pauseEvent; }
bool PauseManager::IsPaused() { return Service<PauseState>().paused; }
void PauseManager::AdShown() { PauseForSystem(true); }
void PauseManager::AdClosed() { PauseForSystem(false); }

void PauseManager::SetPause(bool pause, bool save_state) {
    auto& state = Service<PauseState>();
    // A request for the current state ends here, so subscribers hear only of changes.
    if (std::exchange(state.paused, pause) == pause) return;
    if (save_state) state.game_paused = pause;
    Time::SetScale(pause ? 0 : 1);
    // Runs on the persistent agent, so a scene change does not end it. It stops by itself once the
    // pause is lifted.
    if (pause) CoroutineHandler::Start(UpdateTimeScale());
    state.pauseEvent.Invoke(pause);
}

void TweenInit::InitDefault() {
    constexpr std::size_t UsualTweens = 200;
    constexpr std::size_t UsualSequences = 10;
    AwakeStatic::Done("TweenInit");
    Tween::Reserve(UsualTweens + UsualSequences);
    PauseManager::OnPause().Add(&OnPause);
}

void TweenInit::OnPause(bool paused) {
    auto& held = Service<PauseState>().paused_tweens;
    if (paused) {
        Tween::PauseAll();
        held = Tween::AllPaused();
    } else {
        // The list is emptied before the tweens play, so none is held over to the next pause.
        for (const Tween& tween : std::exchange(held, {})) tween.Play();
    }
}

}  // namespace ZUB
