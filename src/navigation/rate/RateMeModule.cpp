/*
 * Decides when the player may be asked for a rating, and turns the answer into stored counters.
 * The state lives in one `Module` service, which loads the localised texts and clips and
 * subscribes to the close button when constructed. An answer reaches `OnRateClicked` from the
 * button, after a delay, or through `OnClosed`. Once counted, it ends in `Finish`, which hides the
 * dialog and then tells the listeners of `OnCloseDialogue`. The `answered` flag keeps one showing
 * from counting twice.
 */
#include "navigation/rate/RateMeModule.h"

#include <algorithm>
#include <map>

#include "ads/AdsManager.h"
#include "audio/AudioController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/Utils.h"
#include "navigation/rate/RateMeControls.h"

namespace RateMePlugin {

using namespace engine;
using namespace ZUB;

namespace {

using Language = RateMeModule::Language;

constexpr std::string_view closed_var = "RateMeModule:closed";
constexpr std::string_view negative_var = "RateMeModule:negative";
constexpr std::string_view positive_var = "RateMeModule:positive";
constexpr int negative_limit = 2;
constexpr int closed_limit = 3;
constexpr std::string_view clip_prefix = "rateme";
constexpr float RateDelay = 1;

enum class DialogState { Hided, ShowOnScene, ShowTemplate };

struct LocalisedData {
    SoundClip audio;
    std::string txt;
};

/// By its name, or by the number of one.
std::optional<Language> ParseLanguage(std::string_view text) {
    const auto number = ParseNumber<int>(text);
    return ParseEnum<Language>(number ? EnumName(static_cast<Language>(*number)) : text);
}

struct Module {
    Module() {
        LoadTexts();
        LoadSounds();
        CloseButton::OnClose().Add(&RateMeModule::OnClosed);
    }

    void LoadTexts() {
        std::string lines = Resources::Text("RateMeModuleRes/RateMeText.txt").value_or("");
        // Carriage returns become line breaks, so files with either line ending split alike; the
        // blank lines this makes name no language and are dropped.
        std::ranges::replace(lines, '\r', '\n');
        for (const std::string_view line : Split(lines, '\n')) {
            const std::size_t colon = line.find(':');
            const auto language = ParseLanguage(line.substr(0, colon));
            // Without the colon check, `npos + 1` would wrap to 0 and store the whole line as
            // text. Only the first colon separates: "English:Rate us: now" gives "Rate us: now".
            if (language && colon != std::string_view::npos)
                localised_data[*language].txt = line.substr(colon + 1);
        }
    }

    void LoadSounds() {
        for (const SoundClip& clip : SoundClip::List("RateMeModuleRes")) {
            const std::string name = clip.Name();
            // `rateme_English` has two parts and sets the English clip; `rateme` alone has one and
            // is skipped. Of several clips for one language, the last listed wins.
            const auto parts = Split(name, '_');
            if (parts.size() < 2 || parts[0] != clip_prefix) continue;
            if (const auto language = ParseEnum<Language>(parts[1])) localised_data[*language].audio = clip;
        }
    }

    LocalisedData Of(Language language) const {
        // The lookup must not add an entry, or `IsLangAvailable` would report a language that has
        // neither text nor clip.
        return localised_data.contains(language) ? localised_data.at(language) : LocalisedData();
    }

    float time_interval = 60;
    /// Game time before which only a forced show is allowed.
    double last_time = 0;
    DialogState is_shown = DialogState::Hided;
    /// The last star pressed.
    bool positive = false;
    /// The dialog has been answered, and is only waiting to be faded out.
    bool answered = false;
    Event<bool> onCloseDialogue;
    Audio::PlayingSound playing_sound;
    std::map<Language, LocalisedData> localised_data;
    Ref<Object> rate_me_panel;
    RoutineHandle d_rate;
};

Module& State() { return Service<Module>(); }

void Count(std::string_view key) {
    Preferences::SetInt(key, Preferences::GetInt(key) + 1);
    NextFrameCall::SavePrefs();
}

Object* LoadTemplate() {
    const Template canvas = Template::Find("RateMeModuleRes/RateMeCanvas");
    if (!canvas) {
        Log::Error("RateMeDialogue: RateMeModuleRes has no RateMeCanvas");
        return nullptr;
    }
    // The copy starts inactive, so its controls, and the question they speak when enabled, wait
    // for `ActivatePanel`.
    Object& panel = canvas.Instantiate(nullptr, [](Object& copy) { copy.SetActive(false); });
    panel.KeepAcrossScenes();
    return &panel;
}

}  // namespace

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
    if (!Utils::isEditor() && Device::GetPlatform() != Platform::Android) return false;
    if (show && !forse && !CanShow(Time::Now())) return false;

    Module& state = State();
    // Comes before `is_shown` changes, because it asks whether a dialog was up. Hiding one at 100
    // with an interval of 60 bars unforced shows until the clock has passed 160.
    if (IsVisible()) state.last_time = Time::Now() + state.time_interval;
    if (show) {
        state.positive = state.answered = false;
        state.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowTemplate;
        if (!load_scene) ActivatePanel(true);
    } else {
        // A dialog that came with its scene is left for the scene change to remove. With none
        // shown, a call without `load_scene` still switches off an existing panel.
        if (state.is_shown == DialogState::ShowTemplate || (!IsVisible() && !load_scene))
            ActivatePanel(false);
        state.is_shown = DialogState::Hided;
        state.d_rate.Stop();
        PlaySound(false);
    }
    return true;
}

bool RateMeModule::IsValidEvaluation() {
    // The counters are judged separately: one bad rating and two closings still allow another
    // dialog.
    return Preferences::GetInt(positive_var) <= 0 && Preferences::GetInt(negative_var) < negative_limit &&
           Preferences::GetInt(closed_var) < closed_limit;
}

bool RateMeModule::CanShow(double t) { return IsOnline() && State().last_time < t && IsValidEvaluation(); }

bool RateMeModule::IsVisible() { return State().is_shown != DialogState::Hided; }

bool RateMeModule::IsOnline() { return Device::Network() != engine::Reachability::NotReachable; }

void RateMeModule::SetIntervalNotScene(float delay) { State().time_interval = delay; }

Event<bool>& RateMeModule::OnCloseDialogue() { return State().onCloseDialogue; }

bool RateMeModule::IsLangAvailable(Language lang) { return State().localised_data.contains(lang); }

Language RateMeModule::GetLang() {
    Language lang = Languages::GetLanguage();
    // Ukrainian and Belarusian try Russian before English. English is returned unchecked, so
    // without an entry for it the text is empty.
    if (!IsLangAvailable(lang) && (lang == Language::Ukrainian || lang == Language::Belarusian))
        lang = Language::Russian;
    return IsLangAvailable(lang) ? lang : Language::English;
}

std::string RateMeModule::GetLocalisedText() { return State().Of(GetLang()).txt; }

SoundClip RateMeModule::GetLocalisedAudio() {
    // A language counts as available with a text alone, so the English clip stands in when its own
    // is missing.
    const SoundClip own = State().Of(GetLang()).audio;
    return own ? own : State().Of(Language::English).audio;
}

void RateMeModule::PlaySound(bool play) {
    State().playing_sound.Stop();
    if (!play || !GetLocalisedAudio()) return;
    State().playing_sound = audio::AudioController::PlaySound(GetLocalisedAudio(), audio::StreamGroup::VOICE);
}

void RateMeModule::ActivatePanel(bool show) {
    Ref<Object>& panel = State().rate_me_panel;
    if (show) {
        ADS::AdsManager::ResetLastInterstitialTime();
        // The template is instantiated on the first show, and again if the panel has gone. Hiding
        // never creates one.
        if (!panel) panel = LoadTemplate();
    }
    if (panel) panel->SetActive(show);
}

void RateMeModule::RateApplication() {
    const std::string url = ConstSettings::GetApplicationMarketURL();
    if (url.size() < 2) return Log::Error("RateMeDialogue: package_name is empty");
    Log::Info("RateMeDialogue: open URL=" + url);
    Device::OpenUrl(url);
}

void RateMeModule::OnStarClicked(bool positive) {
    State().positive = positive;
    if (!positive) return;
    // Stopping the earlier call makes another good star restart the one-second delay instead of
    // queueing a second call.
    State().d_rate.Stop();
    State().d_rate =
        DelayedCallHandler::Invoke(&OnRateClicked, RateDelay, /*realtime=*/false, /*undestroyable=*/true);
}

void RateMeModule::SetPositive() { State().positive = true; }

void RateMeModule::OnRateClicked() {
    // The delayed call and the button can both arrive for one answer; the second finds it counted
    // and does nothing.
    if (State().answered) return;
    Count(State().positive ? positive_var : negative_var);
    if (State().positive) RateApplication();
    Finish(State().positive);
}

void RateMeModule::OnClosed() {
    // Closing after a good star sends that rating. After a bad star it counts as a closing, not as
    // a bad rating.
    if (State().positive || State().answered) return OnRateClicked();
    Count(closed_var);
    Finish(false);
}

void RateMeModule::Finish(bool positive) {
    // Set first, so a press while the dialog fades out counts nothing. Listeners are called last
    // and find the dialog already marked as hidden.
    State().answered = true;
    ShowDialogue(false, false, true);
    OnCloseDialogue().Invoke(positive);
}

}  // namespace RateMePlugin
