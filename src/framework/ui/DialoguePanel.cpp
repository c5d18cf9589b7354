/*
 * Opens and closes a panel by scaling it between 0 and 1, and switches the panel and its blocker
 * on and off together. Requests go through ShowPannel, which records the wanted state first and
 * then either animates or jumps to the end. A panel with contains_external_links also joins the
 * ordered views, whose callbacks can close it while it is still opening.
 */
#include "framework/ui/DialoguePanel.h"

#include "framework/ui/DoSmoothInstruction.h"

namespace ZUB {

using namespace engine;

void DialoguePanel::Describe(Fields& fields) {
    fields.Required("pannel", pannel);
    fields.Required("blocker", blocker);
    fields("anim_duration", anim_duration);
    fields("contains_external_links", contains_external_links);
    fields("disable_on_overlap_view", disable_on_overlap_view);
    fields("order_of_view", order_of_view);
    fields.Action("TogglePannel", [this] { TogglePannel(); });
    fields.Action("OpenSettingsPannel", [this] { OpenSettingsPannel(); });
    fields.Action<bool>("ShowPannel", [this](bool visible) { ShowPannel(visible, true); });
}

void DialoguePanel::Awake() { blocker_handler = blocker->GetOrAdd<PointerClickHandler>(); }
void DialoguePanel::OnEnable() { blocker_handler->click.Add({this, &DialoguePanel::BlockerClick}); }

void DialoguePanel::OnDisable() {
    if (blocker_handler) blocker_handler->click.Remove({this, &DialoguePanel::BlockerClick});
    OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::ShowPannel(bool visible, bool use_tween) {
    pannelVisible = visible;
    // Clicks on the blocker are ignored until the animation is over, plus one frame. With a start
    // at 10.0, a duration of 0.2 and a frame of 0.016, they count after 10.216.
    timeAllowBlocker = Time::Real() + anim_duration + Time::RealDelta();
    // A closing animation left running would end in DeactivateView and switch off a panel that has
    // just been reopened.
    showRoutine.Stop();
    if (!use_tween || !Owner().IsActiveInHierarchy()) return NoTweenAction(visible);
    if (visible) ActivateView();
    // ActivateView can lead back into ShowPannel(false), which starts its own closing animation.
    // Animating here as well would replace that one, so the state is checked again.
    if (pannelVisible == visible)
        TweenAnimation(visible, visible ? Action() : Action(this, &DialoguePanel::DeactivateView));
}

void DialoguePanel::TweenAnimation(bool show, const Action& complete) {
    // Starts from the present scale, so a panel reversed halfway turns back without a jump.
    showRoutine =
        StartRoutine(DoSmoothInstruction<Vec2>(pannel->LocalScale(), Vec2{show ? 1.0F : 0.0F}, anim_duration,
                                               {pannel.Get(), &Object::SetLocalScale})
                         .SetUnscaleTime(true)
                         .OnComplete(complete)
                         .AsRoutine());
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->SetLocalScale(Vec2{show ? 1.0F : 0.0F});
    if (show) {
        ActivateView();
    } else {
        DeactivateView();
    }
}

void DialoguePanel::ActivateView() {
    const bool wanted = pannelVisible;
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
    // A view above may have closed it on the spot, and its blocker must not stay behind alone.
    if (pannelVisible == wanted) ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    // Does nothing for a panel that never joined the ordered views.
    OrderedViewsManager::RemoveView(this);
    ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool active) {
    pannel->SetActive(active);
    blocker->SetActive(active);
    OnVisibleChanged.Invoke(active);
}

void DialoguePanel::BlockerClick(const PointerEvent& /*eventData*/) {
    if (Time::Real() > timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view) {
        // pannelVisible is left as it is, so the panel still counts as open and comes back when it
        // is on top again.
        ActivatePanelObjects(visible);
    } else if (!visible) {
        ShowPannel(false, true);
    }
}

}  // namespace ZUB
