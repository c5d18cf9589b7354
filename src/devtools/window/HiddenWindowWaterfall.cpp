/*
 * Shows the waterfall of one ad type at a time beneath the fixed rows, and keeps it up to date. A
 * toggle leads to CreateMediationView, which settles currentAdsType, rebuilds the rows and then
 * follows changes in two ways: an event for single entries and a repeating check for the order.
 * Both end in BuildRows when the rows no longer fit. Except while it is being switched,
 * currentAdsType tells whether targetMediation exists.
 */
#include <algorithm>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "devtools/window/HiddenWindow.h"
#include "devtools/window/MediationView.h"
#include "framework/services/CoroutineHandler.h"

namespace devtools {

using namespace ZUB;
using ADS::AdsManager;
using ADS::AdStatus;
using HiddenWindow = HiddenInformation::HiddenWindow;

namespace {

constexpr float OrderCheckSeconds = 10;

// Grey for an entry that is missing or dormant, green for one that is ready, red for the rest. The
// tag is left open; GetStatusInfo closes it after the identifier.
std::string_view ColorTag(const ADS::IAdStatus* status) {
    constexpr std::array Dormant{AdStatus::Pending, AdStatus::InitFailed, AdStatus::NotSupportedType,
                                 AdStatus::FirstStart};
    if (!status || std::ranges::count(Dormant, status->status()) > 0) return "<color=#646464ff>";
    return status->IsReady() ? "<color=#008000ff>" : "<color=#ff0000ff>";
}

}  // namespace

std::string HiddenWindow::GetStatusInfo(const ADS::IAdStatus* status, std::size_t index,
                                        const std::string& identifier) {
    // Rows count from one: index 2 without a status gives a grey "3. name" followed by ":Pending".
    std::string text = fmt::format("{}{}. {}</color>", ColorTag(status), index + 1, identifier);
    if (!status) return text + ":Pending";
    if (status->status() != AdStatus::Idle) text += fmt::format(":{}", engine::EnumName(status->status()));
    text += "(" + status->GetMediationInfo() + ")";
    std::string error = status->GetError();
    if (error.empty()) return text;
    // Line breaks are dropped because a row has a fixed height with room for little text.
    std::erase_if(error, [](char c) { return c == '\n' || c == '\r'; });
    return text + "[" + error + "]";
}

void HiddenWindow::ToogleWaterfall(ChangeToggle& toggle, bool on) {
    const auto index = std::find(mediationToggles.begin(), mediationToggles.end(), toggle.toggle);
    const auto type = static_cast<AdType>(index - mediationToggles.begin());
    if (on) {
        // Switching a toggle off clears the view only if its type is the one shown; otherwise
        // another type has already taken over.
        CreateMediationView(type);
    } else if (type == currentAdsType) {
        CreateMediationView(AdType::None);
    }
}

void HiddenWindow::CreateMediationView(AdType type) {
    if (type == currentAdsType) return;
    // currentAdsType is cleared before the old toggle is switched off. If SetOn calls
    // ToogleWaterfall, its type no longer matches and the call ends there, instead of coming back
    // in here.
    const AdType previous = std::exchange(currentAdsType, AdType::None);
    if (previous != AdType::None) mediationToggles[static_cast<std::size_t>(previous)]->SetOn(false);

    // A type without any entries is not selected: currentAdsType stays None and the header reads
    // "Empty Mediation".
    if (type != AdType::None && !AdsManager::GetAdStatus(type).empty()) currentAdsType = type;
    BuildRows();
    // Following stops before it starts again, so a change from one type to another leaves one
    // subscription and one timer.
    StopFollowingStatus();
    if (currentAdsType != AdType::None) {
        AdsManager::OnStatusChanged::Add({this, &HiddenWindow::OnAdStatusChanged});
        updateAdStatusInvoke =
            DelayedCallHandler::InvokeRepeating({this, &HiddenWindow::UpdateAdStatus}, OrderCheckSeconds);
    }
    UpdateAdsHeaderLabel();
}

void HiddenWindow::BuildRows() {
    if (targetMediation) std::exchange(targetMediation, nullptr)->Destroy();
    if (currentAdsType == AdType::None) return SetContentHeight(mediationPosition);
    targetMediation = std::make_unique<MediationView>(currentAdsType, *mainContentTran);
    SetContentHeight(targetMediation->CreateView(mediationPosition, AdsManager::GetAdStatus(currentAdsType)));
}

void HiddenWindow::StopFollowingStatus() {
    AdsManager::OnStatusChanged::Remove({this, &HiddenWindow::OnAdStatusChanged});
    updateAdStatusInvoke.Stop();
}

void HiddenWindow::UpdateAdsHeaderLabel() {
    const bool shown = currentAdsType != AdType::None;
    adsHeaderType->text = shown ? fmt::format("{} Ad", ToString(currentAdsType)) : "Empty Mediation";
    // Should SetOn call OnEnableTypeChanged, that writes back the value just read, or does nothing
    // while the type is None.
    enabledTypeToggle->SetOn(shown && AdsInterop::manager()->IsEnabled(currentAdsType));
}

void HiddenWindow::OnEnableTypeChanged(ChangeToggle& /*toggle*/, bool on) {
    if (currentAdsType != AdType::None) AdsInterop::manager()->SetEnabled(currentAdsType, on);
}

void HiddenWindow::OnAdStatusChanged(const std::shared_ptr<ADS::IAdStatus>& status) {
    // The manager's event does not depend on the window's content, so the first status that
    // arrives after the content is gone ends the subscription.
    if (!mainContentTran) return StopFollowingStatus();
    if (status->GetAdType() == currentAdsType && !targetMediation->UpdateRow(status)) BuildRows();
}

void HiddenWindow::UpdateAdStatus() {
    if (targetMediation->IsOutdated()) BuildRows();
}

}  // namespace devtools
