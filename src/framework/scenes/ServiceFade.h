#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "framework/services/AgentObject.h"
#include "framework/utilities/InterfaceRef.h"

namespace ZUB {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;

    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// The overlay that covers the screen during a scene change, and holds the loading UI. It fades on real time,
/// one fade at a time. Without its template every fade ends at once.
class ServiceFade final : public AgentObject<ServiceFade> {
public:
    /// A clear colour means the template's. The handle is empty when the fade is already over.
    static engine::RoutineHandle FadeScreen(float target_alpha, float duration,
                                            const engine::Action& callback = {},
                                            engine::Color background_color = engine::Color::Clear());
    static void SceneTransition(bool open, const engine::Action& callback, float fade_time) {
        FadeScreen(open ? 0 : 1, fade_time, callback);
    }
    static void SetAlpha(float target_alpha);
    /// Cuts a running fade short, and calls its callback.
    static void FinishJob();

    /// Takes every touch from now until a fade has cleared the screen.
    static void BlockTouches();
    /// Whether the overlay is there at all, however faint.
    static bool IsShown();

    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

    static void AddReceiver(IFadeCallbackReceiver& receiver);
    static void RemoveReceiver(const IFadeCallbackReceiver& receiver);

    template <class T>
    static void RemoveReceiver() {
        while (const T* receiver = FindReceiver<T>()) RemoveReceiver(*receiver);
    }

    template <class T>
    static T* FindReceiver() {
        for (const auto& receiver : fade_receivers()) {
            if (auto* match = dynamic_cast<T*>(receiver.Get())) return match;
        }
        return nullptr;
    }

private:
    struct Receivers : std::vector<InterfaceRef<IFadeCallbackReceiver>> {};

    static Receivers& fade_receivers() { return engine::Service<Receivers>(); }
    static void Notify(void (IFadeCallbackReceiver::*call)());
    static void SetLoadingUI(bool shown);
    static engine::Routine FadeJob(engine::Ref<ServiceFade> fade, float alpha, float duration);

    void AwakeAgent() override;
    void Arrive(float alpha, const engine::Action& done);

    engine::Ref<engine::CanvasGroup> fade_group;
    engine::Ref<engine::Graphic> background;
    engine::Color default_color;
    engine::RoutineHandle fadeJob;
    engine::Action callback;
};

}  // namespace ZUB
