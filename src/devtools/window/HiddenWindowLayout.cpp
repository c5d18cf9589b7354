/*
 * Builds the window's contents over several frames. A coroutine runs four steps in order, one per
 * frame, and the rows they add stack downwards because AddRow moves contentHeight on. The order
 * matters: the first step creates mainContentTran, which AddRow dereferences, and the last one
 * records where the waterfall's rows may begin. The switches take their starting state mostly from
 * the live services, and pass changes either straight to a service or to a handler of the window.
 */
#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/banner/BannerLifecycle.h"
#include "ads/settings/AdsSettings.h"
#include "audio/AudioController.h"
#include "audio/ButtonClickSound.h"
#include "devtools/TestHelper.h"
#include "devtools/window/HiddenWindow.h"
#include "devtools/window/Information.h"
#include "engine/device/Device.h"
#include "framework/settings/ZUBSettings.h"
#include "framework/utilities/ConstSettings.h"

namespace devtools {

using namespace engine;
using namespace ZUB;
using HiddenWindow = HiddenInformation::HiddenWindow;

namespace {

constexpr float OutlineWidth = 1.5F;

Text& AddWhiteText(const UiRect& parent, const CanvasConstructor::Anchors& anchors, TextAnchor alignment) {
    Text& text = CanvasConstructor::AddText(parent, anchors);
    text.SetColor(Color::White());
    text.style.alignment = alignment;
    return text;
}

auto& MusicGroup() { return audio::AudioController::GetGroup(audio::StreamGroup::MUSIC); }

}  // namespace

Routine HiddenWindow::CreateGUI(Ref<HiddenWindow> window) {
    // CreateScrollView has to come first, since it sets mainContentTran for the other three, and
    // CreateAdsHeader last, since it takes contentHeight as the end of the fixed rows.
    static constexpr std::array Stages{&HiddenWindow::CreateScrollView, &HiddenWindow::CreateControls,
                                       &HiddenWindow::CreateAdRows, &HiddenWindow::CreateAdsHeader};
    for (const auto stage : Stages) {
        // The window can be destroyed between two frames, for example by CloseWindow, so the
        // reference is tested after each wait, before a member is touched. This is also why the
        // routine is static and takes a Ref instead of using `this`.
        if (!window) co_return;
        (*window.*stage)();
        co_yield Wait::NextFrame();
    }
}

// Places the row at the current end of the content and moves that end down by `height`.
// contentHeight starts at 5, so a first row of 150 sits at -5 and the next one at -155. The
// content itself is not resized here; that takes a call to SetContentHeight.
UiRect& HiddenWindow::AddRow(std::string name, float height) {
    UiRect& row =
        AddObject(std::move(name), *mainContentTran, TopEdge, {0, -contentHeight, 0, height}, TopMiddle);
    contentHeight += height;
    return row;
}

// The width is an offset too: the negative value makes the content narrower by the strip that the
// scroll bar uses.
void HiddenWindow::SetContentHeight(float height) {
    mainContentTran->SetSizeOffset({-rightScrollOffset, height});
}

void HiddenWindow::CreateScrollView() {
    constexpr float ProvisionalHeight = 1000;
    constexpr float LineHeight = 30;
    AddImage(*baseTran, {0, 0.208F, 0.208F});

    mainScrollRect = AddRectView(*baseTran, ProvisionalHeight);
    auto& view = mainScrollRect->Owner().Require<UiRect>();
    // The view begins 17% up the screen, which leaves the strip beneath it to the banner.
    Place(view, {{0, BannerRoom}, {1, 1}}, {}, TopMiddle);
    mainContentTran = mainScrollRect->content;
    // The content is 25 narrower than the view and centred in it. Moving it left by half of that,
    // 12.5, puts the whole gap on the right, under the track.
    mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    // Only a stand-by height: CreateAdsHeader sets the real one once the rows are there.
    SetContentHeight(ProvisionalHeight);

    const UiRect& track =
        AddObject("Scroll", view, {{1, 0}, {1, 1}}, {0, 0, rightScrollOffset, 0}, {1, 0.5F});
    AddImage(track, {1, 1, 1, 0.7F});
    auto& bar = track.Owner().Add<ScrollBar>();
    bar.view = mainScrollRect;
    bar.handle = AddObject("Handle", track, {}, {});
    AddImage(*bar.handle, {0.63F, 1, 0.63F});

    const std::string lines = DescribeBuild();
    // The last line has no newline after it, hence the one that is added. Four newlines make five
    // lines, and a row 150 high.
    const auto lineCount = static_cast<float>(std::ranges::count(lines, '\n') + 1);
    Text& info = AddWhiteText(AddRow("Information", lineCount * LineHeight), {}, TextAnchor::UpperCenter);
    info.text = lines;
    info.style.size = LineHeight;
    info.style.outline = OutlineWidth;
}

void HiddenWindow::CreateControls() {
    using ADS::AdsSettings;
    constexpr float Height = 400;
    UiRect& rows = AddVertical(AddRow("Controls", Height));
    Place(rows, {}, {});

    const UiRect& utilities = AddHorizontal(rows);
    AddButton(utilities, "Rate app", [] { Device::OpenUrl(ConstSettings::GetApplicationMarketURL()); });
    AddToggle(utilities, "Test Helper", TestHelper::Find() != nullptr, &ToggleTestHelper);
    AddToggle(utilities, "Unlock progress", ZUBSettings::isUnlockedProgress(),
              [](ChangeToggle& /*toggle*/, bool on) { ZUBSettings::isUnlockedProgress() = on; });
    AddButton(utilities, "Close", {this, &HiddenWindow::CloseWindow});

    const UiRect& gameplay = AddHorizontal(rows);
    // The switch says "enabled" while the group knows "muted", so the value is negated both here
    // and in the callback.
    AddToggle(gameplay, "Enable Music", !MusicGroup().IsMuted(),
              [](ChangeToggle& /*toggle*/, bool on) { MusicGroup().Mute(!on); });
    AddToggle(gameplay, "Debug Ads", AdsSettings::IsNativeDebugEnabled(),
              [](ChangeToggle& /*toggle*/, bool on) { AdsSettings::SetNativeDebug(on); });

    const UiRect& shows = AddHorizontal(rows);
    AddButton(shows, "Interstitial", {this, &HiddenWindow::OnShowInterstitial});
    AddButton(shows, "Rewarded", {this, &HiddenWindow::OnShowRewarded});
    AddToggle(shows, "Small Banner", ADS::AdsManager::smallBannerLifecycle().IsVisible(),
              {this, &HiddenWindow::OnToggledBanner});

    const UiRect& places = AddHorizontal(rows);
    // On stands for the bottom, as in the `isBot` parameter of MoveBannerTopBot.
    bannerDownToggle = AddToggle(places, "Ad Bot|Top", true, {this, &HiddenWindow::MoveBannerTopBot});
    AddButton(places, "Ad Left", {this, &HiddenWindow::MoveBannerLeft});
    AddButton(places, "Ad Center", {this, &HiddenWindow::MoveBannerCenter});
    AddButton(places, "Ad Right", {this, &HiddenWindow::MoveBannerRight});
}

void HiddenWindow::CreateAdRows() {
    constexpr float InfoHeight = 32;
    constexpr float TogglesHeight = 64;
    constexpr Anchors Indented{{0.25F, 0}, {1, 1}};
    lastInterstitialInfo = AddWhiteText(AddRow("Last Ad Info", InfoHeight), Indented, TextAnchor::MiddleLeft);
    lastRewardedInfo =
        AddWhiteText(AddRow("Last rewarded Info", InfoHeight), Indented, TextAnchor::MiddleLeft);
    UpdateLastInterInfo();
    OnRewardedrResult("");

    UiRect& toggles = AddHorizontal(AddRow("Waterfalls", TogglesHeight));
    Place(toggles, {}, {});
    // The position in mediationToggles is the numeric value of the AdType: ToogleWaterfall casts
    // it back. The labels must therefore stay in the order of that enum. Three of the four slots
    // are filled.
    std::size_t type = 0;
    for (const char* label : {"Waterfall Banner", "Waterfall Inter", "Waterfall Reward"}) {
        mediationToggles[type++] = AddToggle(toggles, label, false, {this, &HiddenWindow::ToogleWaterfall});
    }
}

void HiddenWindow::CreateAdsHeader() {
    constexpr float Height = 50;
    const UiRect& header = AddRow("AdsHeader", Height);
    adsEnabledInfo = AddWhiteText(header, {{0, 0}, {0.25F, 1}}, TextAnchor::MiddleCenter);
    // The declaration names both parameters as ignored, so these values carry no meaning; the
    // handler has this signature to fit the OnAdsEnabled event.
    SetEnableADSIndicator(AdType::None, false);
    adsHeaderType = AddWhiteText(header, {{0.3F, 0}, {0.7F, 1}}, TextAnchor::MiddleCenter);
    adsHeaderType->style.outline = OutlineWidth;
    enabledTypeToggle = AddToggle(header, "Enabled", false, {this, &HiddenWindow::OnEnableTypeChanged});
    Place(enabledTypeToggle->Owner().Require<UiRect>(), {{0.85F, 0}, {1, 1}}, {0, 0, -6, -6});

    bannerPlace = AddImage(AddObject("BannerPlace", *baseTran), {0.52F, 0.25F, 0.25F});
    // A press on the placeholder does nothing but play the click sound.
    bannerPlace->Owner().Add<Button>().onClick.Add(&audio::ButtonClickSound::Play);
    RefreshBannerPlace();

    // The handlers are added after the labels and bannerPlace have been created, so no event can
    // reach them while those references are still empty.
    AdsInterop::OnAdsEnabled().Add({this, &HiddenWindow::SetEnableADSIndicator});
    AdsInterop::OnShowBannerAd().Add({this, &HiddenWindow::AdsInterop_OnShowBannerAd});
    AdsInterop::OnHideBannerAd().Add({this, &HiddenWindow::RefreshBannerPlace});

    // The fixed rows end here. BuildRows starts the waterfall at this position and shrinks the
    // content back to it when no waterfall is shown. With five lines of information it is 5 + 150
    // + 400 + 32 + 32 + 64 + 50 = 733.
    mediationPosition = contentHeight;
    SetContentHeight(contentHeight);
}

}  // namespace devtools
