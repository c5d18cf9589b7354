#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/sound/SoundClip.h"
#include "framework/localization/Languages.h"

namespace RateMePlugin {

/// Asks the player for a rating, on Android and in the editor, until one good rating, two bad ones or three
/// closings have been counted.
class RateMeModule {
public:
    using Language = Languages::Language;

    /// With `load_scene`, "RateMeScene" brings the dialog; otherwise it is built in place from its template.
    /// `forse` skips `CanShow`.
    static bool ShowDialogue(bool show, bool forse, bool load_scene);
    static bool IsValidEvaluation();
    /// At that game time.
    static bool CanShow(double t);
    static bool IsVisible();
    static bool IsOnline();
    /// Game seconds after a dialog before one may be shown unforced.
    static void SetIntervalNotScene(float delay);
    static void SetInterval(float delay) { SetIntervalNotScene(delay); }
    /// True for a good rating.
    static engine::Event<bool>& OnCloseDialogue();

    static bool IsLangAvailable(Language lang);
    static Language GetLang();
    static std::string GetLocalisedText();
    static engine::SoundClip GetLocalisedAudio();
    static void PlaySound(bool play);
    static void ActivatePanel(bool show);
    static void RateApplication();

    // What the dialog's controls report.
    /// A good star counts by itself after a moment.
    static void OnStarClicked(bool positive);
    static void OnRateClicked();
    static void OnClosed();
    static void SetPositive();

private:
    static void Finish(bool positive);
};

}  // namespace RateMePlugin
