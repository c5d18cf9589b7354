/*
 * Turns the engine's pause, focus and quit callbacks on one component into events that other code
 * subscribes to through static getters.
 */
#pragma once

#include "engine/device/Preferences.h"
#include "framework/services/AgentObject.h"
#include "framework/services/SafeEvent.h"

namespace ZUB {

/// The application's pause, focus and quit as events. Quitting also saves the preferences.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    // Asking for an event makes the agent if there is none, so subscribing is enough to start
    // receiving the callbacks.
    static SafeEvent<bool>& OnPause() { return CheckAgent().applicationPause; }
    static SafeEvent<bool>& OnFocus() { return CheckAgent().applicationFocus; }
    static SafeEvent<>& OnQuit() { return CheckAgent().applicationQuit; }

    void OnApplicationPause(bool paused) override { applicationPause.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { applicationFocus.Invoke(focused); }

    void OnApplicationQuit() override {
        // Handlers run first, so preferences they write while quitting are part of the save.
        applicationQuit.Invoke();
        engine::Preferences::Save();
    }

private:
    SafeEvent<bool> applicationPause;
    SafeEvent<bool> applicationFocus;
    SafeEvent<> applicationQuit;
};

}  // namespace ZUB
