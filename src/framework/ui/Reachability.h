/*
 * Declares a component that keeps an object visible while offline, and a step object that holds a
 * routine back until the network may be used. The wait takes two optional questions from its
 * caller: one can end it early, the other can hold back its dialog.
 */
#pragma once

#include <functional>
#include <optional>

#include "engine/device/Device.h"
#include "framework/ui/WarningPanel.h"

namespace ZUB {

namespace Utility {

/// Shows an object while the device is offline.
class NoInternetPlug final : public engine::Component, public engine::PointerHandler {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { action.Stop(); }
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    void Check() const;

    engine::Ref<engine::Object> plug;
    // When set, the plug stays idle unless asset bundle storage is enabled in the settings.
    bool forAssetBundlesOnly = false;
    // Started by OnEnable and stopped by OnDisable; OnPointerDown does nothing unless it is
    // running.
    engine::RoutineHandle action;
};

}  // namespace Utility

/// Holds a routine until the network may be used, and tells the player what it is waiting for.
class WaitAllowInternet final : public engine::Steps {
public:
    using Question = std::function<bool()>;

    explicit WaitAllowInternet(Question IsStillWaitReachable = {}, Question isDisplayDialog = {})
        : IsStillWaitReachable(std::move(IsStillWaitReachable)),
          isDisplayDialog(std::move(isDisplayDialog)) {}

    static bool& isUseWiFiOnly();
    static std::string LangTextWaitNetworcConnection();

    // True means keep waiting. A false from IsStillWaitReachable ends the wait even without a
    // network.
    bool MoveNext() override;

private:
    void ShowDialog();
    void CloseDialog();

    // Called again on later steps, so whatever it captures by reference must outlive the wait.
    Question IsStillWaitReachable;
    Question isDisplayDialog;
    bool dialogVisible = false;
    // The state seen by the step before; empty until the first one.
    std::optional<engine::Reachability> currentReachability;
    engine::Ref<WarningPanel> panel;
};

// Forwards to WaitAllowInternet and so shares its WiFi-only choice; WaitAllowLoading makes a new
// wait for each call.
struct NetworkReachabilityHandler {
    static bool& isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static std::string LangTextWaitNetworcConnection() {
        return WaitAllowInternet::LangTextWaitNetworcConnection();
    }

    static engine::Routine WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable = {},
                                            WaitAllowInternet::Question isDisplayDialog = {}) {
        return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable),
                                                   std::move(isDisplayDialog));
    }
};

}  // namespace ZUB
