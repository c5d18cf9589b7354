#pragma once

#include "framework/ui/Clicks.h"
#include "framework/ui/OrderedViews.h"

namespace ZUB {

/// A modal panel that grows in over a full-screen blocker, on real time. It starts hidden.
class DialoguePanel : public engine::Component, public IOrderedView {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnVisibilityChanged(bool visible) override;

    virtual void ShowPannel(bool visible, bool use_tween);
    void TogglePannel() { ShowPannel(!isVisible(), true); }
    void OpenSettingsPannel() { TogglePannel(); }
    void ActivateView();
    /// What was last asked for, whatever is on screen.
    bool isVisible() const { return pannelVisible; }

    engine::Event<bool> OnVisibleChanged;

protected:
    virtual void OnBlockerClick() { ShowPannel(false, true); }

private:
    void BlockerClick(const engine::PointerEvent& eventData);
    void TweenAnimation(bool show, const engine::Action& complete);
    void NoTweenAction(bool show);
    void DeactivateView();
    void ActivatePanelObjects(bool active);

    engine::Ref<engine::Object> pannel;
    engine::Ref<engine::Object> blocker;
    float anim_duration = 0.2F;
    /// It is an ordered view while it is shown.
    bool contains_external_links = false;
    /// A view above it closes it, instead of only hiding it for a while.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;

    bool pannelVisible = false;
    engine::Ref<PointerClickHandler> blocker_handler;
    double timeAllowBlocker = 0;
    engine::RoutineHandle showRoutine;
};

class SettingsPanel final : public DialoguePanel {
public:
    engine::Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace ZUB
