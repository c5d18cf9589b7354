/*
 * Fades a full-screen overlay in and out and tells receivers when the screen starts to darken or
 * has cleared. FadeScreen first finishes any running fade, then either arrives at once or starts
 * FadeJob, which moves the alpha each frame and ends in Arrive. The running job and its callback
 * are kept together on the agent, and both are taken out before the callback runs, so a callback
 * may itself start a fade.
 */
#include "framework/scenes/ServiceFade.h"

#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

constexpr std::string_view FadeTemplate = "FadeScreen";
constexpr float DarkAbove = 0.9F;
constexpr float ClearBelow = 0.01F;

}  // namespace

void ServiceFade::AwakeAgent() {
    fade_group = Owner().Require<CanvasGroup>();
    background = Owner().Require<Graphic>();
    default_color = background->GetColor();
    Owner().SetActive(false);
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, const Action& callback,
                                      Color background_color) {
    if (!CheckUIAgent(FadeTemplate, true)) {
        if (target_alpha > 0.99F) Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        if (target_alpha < 0.1F) Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
        callback();
        return {};
    }

    ServiceFade& fade = *agent();
    FinishJob();
    fade.background->SetColor(background_color == Color::Clear() ? fade.default_color : background_color);
    if (target_alpha > DarkAbove) {
        Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        fade.Owner().SetActive(true);
    }
    // The clamp keeps the target reachable, since FadeJob runs until the alpha equals it exactly.
    target_alpha = Clamp01(target_alpha);
    if (duration <= 0 || fade.fade_group->Alpha() == target_alpha) {
        fade.Arrive(target_alpha, callback);
        return {};
    }
    fade.callback = callback;
    return fade.fadeJob = CoroutineHandler::Start(FadeJob(fade, target_alpha, duration));
}

Routine ServiceFade::FadeJob(Ref<ServiceFade> fade, float alpha, float duration) {
    const float multiplier = Utils::CalcMultiplier(fade->fade_group->Alpha(), alpha, duration);
    while (fade->fade_group->Alpha() != alpha) {
        fade->fade_group->SetAlpha(
            MoveTowards(fade->fade_group->Alpha(), alpha, multiplier * Time::RealDelta()));
        co_yield Wait::NextFrame();
    }
    // The handle is cleared first, so a fade started by the callback does not find this finished
    // job and interrupt it. Emptying the stored callback before the call keeps the one that new
    // fade stores.
    fade->fadeJob = {};
    fade->Arrive(alpha, std::exchange(fade->callback, {}));
}

void ServiceFade::Arrive(float alpha, const Action& done) {
    fade_group->SetAlpha(alpha);
    // Only a clear end switches the overlay off; at alpha 1 it stays active and goes on covering
    // the screen.
    if (alpha < ClearBelow) {
        Owner().SetActive(false);
        Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    done();
}

void ServiceFade::FinishJob() {
    // The callback may start yet another fade.
    while (agent() && agent()->fadeJob) {
        Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
        std::exchange(agent()->fadeJob, {}).Stop();
        // The alpha stays where the fade was cut: one stopped at 0.4 on its way to 1 leaves 0.4 as
        // the start of the next. Arrive is skipped, so receivers hear nothing of its end.
        Utils::Try("Service Fade Callback", std::exchange(agent()->callback, {}));
    }
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckUIAgent(FadeTemplate, true)) return;
    FinishJob();
    agent()->fade_group->SetAlpha(target_alpha);
}

void ServiceFade::BlockTouches() {
    // The alpha is not touched, so the overlay can be active while still invisible.
    if (CheckUIAgent(FadeTemplate, true)) agent()->Owner().SetActive(true);
}

bool ServiceFade::IsShown() { return agent() && agent()->Owner().IsActive(); }

void ServiceFade::SetLoadingUI(bool shown) {
    if (!agent()) return;
    for (Object* child : agent()->Owner().Children()) child->SetActive(shown);
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver& receiver) {
    if (std::count(fade_receivers().begin(), fade_receivers().end(), &receiver) == 0)
        fade_receivers().emplace_back(receiver);
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver& receiver) {
    std::erase_if(fade_receivers(), [&](const auto& entry) { return !entry.Get() || entry == &receiver; });
}

void ServiceFade::Notify(void (IFadeCallbackReceiver::*call)()) {
    // Iterates over a copy, so receivers may add or remove others during the call. The check
    // against the live list skips those removed meanwhile; those added wait for the next
    // notification.
    for (const auto& entry : Receivers(fade_receivers())) {
        IFadeCallbackReceiver* receiver = entry.Get();
        if (!receiver || std::count(fade_receivers().begin(), fade_receivers().end(), receiver) == 0)
            continue;
        Utils::Try("ServiceFade", [&] { (receiver->*call)(); });
    }
}

}  // namespace ZUB
