#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "framework/services/AgentObject.h"
#include "framework/ui/OrderedViews.h"

namespace ZUB {

/// A modal message, set up by chained calls: each part stays hidden until a call shows it. A new panel
/// becomes the current one, and earlier ones stay until they are closed. Without its template the calls do
/// nothing.
class WarningPanel final : public AgentObject<WarningPanel>,
                           public IOrderedView,
                           public engine::PointerHandler {
public:
    static constexpr std::string_view template_path = "WarningPanel";

    /// Only a panel below the scene fade can be an ordered view.
    static WarningPanel& Show(bool layer_above_fade, bool isOrderedView = true);
    static WarningPanel& Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
    static WarningPanel& Show(const char* message, bool layer_above_fade) {
        return Show(std::string(message), layer_above_fade);
    }
    static WarningPanel& ShowUpdateApplication();
    /// Only when no panel is shown.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    static WarningPanel& ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    static void Hide();
    static bool IsShown() { return agent() != nullptr; }

    WarningPanel& SetTitle(const std::string& text);
    WarningPanel& SetMessage(const std::string& text);
    /// An empty caption hides the toggle.
    WarningPanel& SetToggle(const std::string& toggle_message, const engine::Delegate<bool>& on_toggle = {},
                            bool def_value = true);
    std::optional<bool> TryGetToggleValue() const;
    /// A click on the picture counts as accepting.
    WarningPanel& SetImage(engine::Sprite picture);
    WarningPanel& OnAccept(const engine::Action& on_accept, bool close_on_accept = true);
    WarningPanel& OnCancel(const engine::Action& on_cancel, bool cloase_on_cancel = true);
    WarningPanel& OnFadeClick(const engine::Action& on_fade_click, bool close_on_click);
    WarningPanel& SetEndlessProgress(bool with_rotation = true);
    WarningPanel& SetProgress(float fraction);
    WarningPanel& HideProgressIndicator();

    void HideMessage();
    /// After that much real time; -10 or less takes back a timed close.
    WarningPanel& HideMessage(float delay);

    void Describe(engine::Fields& fields) override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }
    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const engine::PointerEvent& /*event*/) override {
        if (!disposed) click_on_fade.Invoke();
    }

private:
    void Update() override;
    void OnAcceptUpdate();
    void Close() { HideMessage(); }
    WarningPanel& Listen(engine::Event<>& clicks, const engine::Action& action, bool closes);
    engine::Routine EndlessIndicatorAction();
    void EndEndlessProgress();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> tigle_text;
    engine::Ref<engine::Text> warning_text;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> toggle_text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> process_indicator;
    engine::Ref<engine::Button> accept_button;
    engine::Ref<engine::Button> cancel_button;

    engine::Event<> click_on_fade;
    bool is_empty_template = false;
    bool endless_process_enabled = false;
    std::optional<float> close_delay;
    bool disposed = false;
};

}  // namespace ZUB
