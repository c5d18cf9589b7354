/*
 * Builds message panels from a template through chained calls and takes them down again. Show
 * makes a new panel the current one, the setters fill it, and Listen ties actions to its buttons
 * and to the fade. Closing goes through HideMessage, whether by a tap, by the countdown in Update
 * or by the static Hide; it works once for a panel and destroys it after the animation. Ordered
 * panels can cover each other, and OnVisibilityChanged makes the one that shows again current.
 */
#include "framework/ui/WarningPanel.h"

#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "framework/localization/Languages.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/ui/DoSmoothInstruction.h"
#include "framework/utilities/ConstSettings.h"

namespace ZUB {

using namespace engine;
using Language = Languages::Language;

namespace {

// Time between the Hide trigger and the destruction of the object; a longer animation would be cut
// off.
constexpr float HideSeconds = 0.5F;
/// A close delay of this or less stands for none.
constexpr float NoTimedClose = -10;

const char* PleaseWait(Language language) {
    switch (language) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        default: return "Please wait";
    }
}

bool InRussian() { return Languages::GetLanguage() == Language::Russian; }

// Skips a missing label, so SetTitle and SetMessage need no check for an empty template.
void ShowText(const Ref<Text>& label, const std::string& text) {
    if (!label) return;
    label->Owner().SetActive(true);
    label->text = text;
}

}  // namespace

void WarningPanel::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("tigle_text", tigle_text);
    fields.Required("warning_text", warning_text);
    fields.Required("toggle", toggle);
    fields.Required("toggle_text", toggle_text);
    fields.Required("image", image);
    fields.Required("accept_button", accept_button);
    fields.Required("cancel_button", cancel_button);
    fields("process_indicator", process_indicator);
}

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Lets go of the present panel without closing it, so that the calls below do not find it and
    // write over its text.
    Current() = nullptr;
    if (!CheckUIAgent(template_path, !layer_above_fade)) {
        // Callers chain setters on the result, so without a template they get a bare panel whose
        // flag turns those setters into no-ops.
        CheckAgent().is_empty_template = true;
        return *agent();
    }
    WarningPanel& panel = *agent();
    // Order 0 puts the panel above the other ordered views. One that is layered above the fade is
    // not entered, whatever isOrderedView says.
    if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(&panel, 0);
    panel.animator->SetTrigger("Show");
    return panel;
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& panel = Show(true, true);
    return panel.SetTitle(InRussian() ? "Вышло важное обновление!" : "Update is available!")
        .SetMessage(InRussian() ? "Пожалуйста, обновите игру!" : "Please update!")
        .OnAccept({&panel, &WarningPanel::OnAcceptUpdate}, false);
}

// Registered without closing, so on Android the panel stays up after the market page is opened. On
// other platforms accepting just closes it.
void WarningPanel::OnAcceptUpdate() {
    if (Device::GetPlatform() != Platform::Android) return HideMessage();
    Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // A panel that is already up is kept with its own text, and calls chained on the result change
    // that panel.
    if (IsShown()) return *agent();
    return Show(layer_above_fade, isOrderedView)
        .SetMessage(InRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                                : "Oh, something broken. Please try again later.");
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    return Show(layer_above_fade, externalLink)
        .SetMessage(PleaseWait(Languages::GetLanguage()))
        .SetEndlessProgress()
        .OnFadeClick({}, true);
}

void WarningPanel::Hide() {
    if (IsShown()) agent()->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(const std::string& text) {
    ShowText(tigle_text, text);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(const std::string& text) {
    ShowText(warning_text, text);
    return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, const Delegate<bool>& on_toggle,
                                      bool def_value) {
    if (is_empty_template) return *this;
    toggle->Owner().SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return *this;
    toggle_text->text = toggle_message;
    toggle->onValueChanged.Clear();
    // Done between clearing and adding, so that setting the first value calls neither an old
    // listener nor the new one.
    toggle->SetOn(def_value);
    toggle->onValueChanged.Add(on_toggle);
    return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
    return is_empty_template ? std::nullopt : std::optional(toggle->IsOn());
}

WarningPanel& WarningPanel::SetImage(Sprite picture) {
    if (is_empty_template) return *this;
    image->Owner().SetActive(true);
    image->sprite = picture;
    auto& clicks = image->Owner().GetOrAdd<Button>().onClick;
    // Keeps a second SetImage from making one tap accept twice.
    clicks.Clear();
    // Goes through the accept button's event when tapped, so actions that OnAccept adds later are
    // run too.
    clicks.Add({this, [this] { accept_button->onClick.Invoke(); }});
    return *this;
}

// Actions add up, while Close is taken out and put back so that it is there once and last: two
// closing calls with a and b leave a, b, Close. Without closes, the fade loses its Close, but a
// button keeps one from an earlier call.
WarningPanel& WarningPanel::Listen(Event<>& clicks, const Action& action, bool closes) {
    const Action close{this, &WarningPanel::Close};
    if (closes || &clicks == &click_on_fade) clicks.Remove(close);
    clicks.Add(action);
    if (closes) clicks.Add(close);
    return *this;
}

WarningPanel& WarningPanel::OnAccept(const Action& on_accept, bool close_on_accept) {
    if (is_empty_template) return *this;
    accept_button->Owner().SetActive(true);
    return Listen(accept_button->onClick, on_accept, close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(const Action& on_cancel, bool cloase_on_cancel) {
    if (is_empty_template) return *this;
    cancel_button->Owner().SetActive(true);
    return Listen(cancel_button->onClick, on_cancel, cloase_on_cancel);
}

WarningPanel& WarningPanel::OnFadeClick(const Action& on_fade_click, bool close_on_click) {
    // Needs no check for an empty template, since this event belongs to the panel and not to a
    // template object.
    return Listen(click_on_fade, on_fade_click, close_on_click);
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // A second call would start a second routine on the same indicator. The null check also covers
    // an empty template.
    if (endless_process_enabled || !process_indicator) return *this;
    endless_process_enabled = true;
    process_indicator->Owner().SetActive(true);
    if (with_rotation) process_indicator->Owner().Add<EndlessRotation>();
    // If the panel is not live, the flag alone is kept, and OnVisibilityChanged starts the routine
    // when the panel comes on.
    if (IsLive()) StartRoutine(EndlessIndicatorAction());
    return *this;
}

Routine WarningPanel::EndlessIndicatorAction() {
    for (;;) {
        // It fills for a second, then empties mirrored, so that its moving end always runs the same way.
        const auto phase = static_cast<float>(std::fmod(Time::Real(), 2));
        // Phase 0.25 fills a quarter; phase 1.5 gives 1 - 0.5, a half, drawn mirrored. Real time
        // keeps it moving while game time stands still.
        process_indicator->SetFillAmount(1 - std::abs(1 - phase));
        process_indicator->Owner().SetLocalScale({phase < 1 ? 1 : -1, 1});
        co_yield Wait::NextFrame();
    }
}

void WarningPanel::EndEndlessProgress() {
    // The flag is set only where there is an indicator, so past this line it can be used without a
    // check.
    if (!std::exchange(endless_process_enabled, false)) return;
    if (auto* rotation = process_indicator->Owner().Get<EndlessRotation>()) rotation->DestroyNow();
    // Stops every routine of the panel, so one added for another purpose would end here too.
    StopAllRoutines();
}

WarningPanel& WarningPanel::SetProgress(float fraction) {
    if (is_empty_template) return *this;
    Utils::Try("Warning Panel progress", [&] {
        // The endless routine writes the fill amount each frame and would overwrite the fraction.
        EndEndlessProgress();
        process_indicator->Owner().SetActive(true);
        process_indicator->SetFillAmount(fraction);
    });
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    EndEndlessProgress();
    if (process_indicator) process_indicator->Owner().SetActive(false);
    return *this;
}

void WarningPanel::HideMessage() {
    // The buttons, the countdown and callers may all ask for closing; only the first request
    // counts.
    if (std::exchange(disposed, true)) return;
    // Another panel may have become current since, and must stay so.
    if (agent() == this) Current() = nullptr;
    // A bare panel has no animator to trigger, so it goes at once.
    if (is_empty_template) return DestroyNow();
    if (Application::Current().IsShuttingDown()) return;
    // While it shrinks, a second tap must not give a second answer.
    for (Selectable* control : Owner().GetAllInChildren<Selectable>()) {
        control->interactable = false;
        control->showsState = false;
    }
    animator->SetTrigger("Hide");
    // Not a routine of the panel, because StopAllRoutines in EndEndlessProgress would cancel it
    // and leave the object behind.
    DelayedCallHandler::Invoke({this, [this] { Destroy(Owner()); }}, HideSeconds, true, true);
}

// Sets or replaces the countdown that Update runs: 3 closes after about three seconds, -1 at the
// next Update, and -10 or less calls off a countdown already set.
WarningPanel& WarningPanel::HideMessage(float delay) {
    if (delay > NoTimedClose) {
        close_delay = delay;
    } else {
        close_delay.reset();
    }
    return *this;
}

void WarningPanel::Update() {
    if (!close_delay) return;
    // Tested before the subtraction, so a delay of 0 lasts through one more Update. The countdown
    // is not cleared afterwards; the later calls end at the disposed flag.
    if (*close_delay < 0) HideMessage();
    *close_delay -= Time::RealDelta();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    const bool wasOff = !Owner().IsActive();
    // A closing panel that is still on may finish its animation, but one that was switched off
    // meanwhile is not brought back.
    Owner().SetActive(visible && !(wasOff && disposed));
    if (!visible || disposed) return;
    Current() = this;
    // A panel that was on already must not play its entrance again or get a second indicator
    // routine.
    if (!wasOff) return;
    animator->SetTrigger("Show");
    if (endless_process_enabled) StartRoutine(EndlessIndicatorAction());
}

}  // namespace ZUB
