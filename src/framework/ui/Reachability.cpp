/*
 * Reacts to a missing network in two ways. NoInternetPlug checks once a second and switches its
 * object, while WaitAllowInternet is stepped through MoveNext until the network may be used and
 * opens a warning panel that fits the reason. The WiFi-only choice lives in one service, so an
 * answer in the panel counts for other waits too.
 */
#include "framework/ui/Reachability.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/settings/ZUBSettings.h"

namespace ZUB {

using namespace engine;

namespace {

struct NetworkChoice {
    bool wifiOnly = false;
};

bool IsOffline() { return Device::Network() == Reachability::NotReachable; }
bool SpeaksRussian() { return LocalizationManager::GetLanguage() == Languages::Language::Russian; }

}  // namespace

void Utility::NoInternetPlug::Describe(Fields& fields) {
    fields.Required("plug", plug);
    fields("forAssetBundlesOnly", forAssetBundlesOnly);
}

void Utility::NoInternetPlug::OnEnable() {
    if (forAssetBundlesOnly && !ZUBSettings::settings().asset_bundle_storage_enabled) return;
    // Sets the plug at once, whatever state it was left in.
    Check();
    action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Check}, 1);
}

void Utility::NoInternetPlug::Check() const { plug->SetActive(IsOffline()); }

void Utility::NoInternetPlug::OnPointerDown(const PointerEvent& /*event*/) {
    if (action.IsRunning() && IsOffline()) EventSystem::Select(&Owner());
}

bool& WaitAllowInternet::isUseWiFiOnly() { return Service<NetworkChoice>().wifiOnly; }

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return SpeaksRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::MoveNext() {
    const Reachability now = Device::Network();
    const bool usable =
        now == Reachability::LocalNetwork || (now == Reachability::Carrier && !isUseWiFiOnly());
    // A missing question counts as yes, and the caller is asked only while the network is
    // unusable.
    const bool waiting = !usable && (!IsStillWaitReachable || IsStillWaitReachable());
    // The dialog needs the same state on two steps in a row, so the first step, which compares
    // with an empty value, never opens it. A change from offline to a refused carrier closes the
    // old panel on one step, and the next step can open the other.
    const bool settled = std::exchange(currentReachability, now) == now;
    if (waiting && settled && (!isDisplayDialog || isDisplayDialog())) {
        ShowDialog();
    } else {
        CloseDialog();
    }
    return waiting;
}

void WaitAllowInternet::ShowDialog() {
    // The flag stays set when the player closes the panel, so an unchanged network does not bring
    // the question back at each step.
    if (std::exchange(dialogVisible, true)) return;
    if (IsOffline()) {
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true).SetEndlessProgress();
        return;
    }
    WarningPanel& shown = WarningPanel::Show(
        SpeaksRussian() ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only",
        true);
    panel = shown.SetToggle(SpeaksRussian() ? "Использовать WiFi сеть" : "Using WiFi only")
                .OnAccept({&shown, [&shown] { isUseWiFiOnly() = shown.TryGetToggleValue().value_or(true); }})
                .OnCancel([] { isUseWiFiOnly() = false; });
}

void WaitAllowInternet::CloseDialog() {
    dialogVisible = false;
    if (const auto open = std::exchange(panel, nullptr)) open->HideMessage();
}

}  // namespace ZUB
