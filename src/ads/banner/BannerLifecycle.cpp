/*
 * Combines three inputs into the banner's state: the scene's rules, a pending override and the
 * overlays' order. When the fade opens, the scene is judged, the place and size are set, and the
 * banner joins the ordered views. It is that list's call to `OnVisibilityChanged`, not `Show`
 * itself, that puts the ad on screen. When the fade starts to close, the banner leaves the list
 * and is hidden.
 */
#include "ads/banner/BannerLifecycle.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "framework/services/AwakeStatic.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::ADS {
namespace {

using engine::Device;
using engine::EnumName;

// Matched by whole name: "Levels" is refused, while "Level_3" is allowed.
constexpr std::array not_allowed_scenes{"RateMeScene", "HomeADSBox", "Garage",
                                        "Levels",      "CatScene",   "Tutorial"};

bool InEditor() { return Device::GetPlatform() == engine::Platform::Editor; }

}  // namespace

// Must be paired with `Unlink`, which removes the same two subscriptions. In the editor a refresh
// is also queued for the next frame, without waiting for the fade to open.
void BaseBannerLifecycle::Link() {
    ServiceFade::AddReceiver(*this);
    AdsInterop::OnAdsEnabled().Add({this, &BaseBannerLifecycle::OnAdTypeEnabled});
    Log("with system linked");
    if (InEditor()) NextFrameCall::Add({this, &BaseBannerLifecycle::RefreshForCurrentScene});
}

void BaseBannerLifecycle::Unlink() {
    ServiceFade::RemoveReceiver(*this);
    AdsInterop::OnAdsEnabled().Remove({this, &BaseBannerLifecycle::OnAdTypeEnabled});
    if (should_visible) Hide();
}

void BaseBannerLifecycle::OnAdTypeEnabled(AdType type, bool enabled) {
    // The ads settings may come after the fade has opened, which found the banner off and left it so.
    // While the fade covers the screen, its opening applies the rule.
    if (type == AdType::Small && enabled && !ServiceFade::IsShown()) RefreshForCurrentScene();
}

// Replaces all three overrides at once. For example, (true, Top_Right, zero size) shows the banner
// even on a refused scene, at the top right, in its present size. An empty `visible` leaves that
// choice to the scene's rule.
void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition pos, AdSize ad_size) {
    allow_next_show = visible;
    next_show_pos = pos;
    next_show_size = ad_size;
    Log(fmt::format("Set Behaviour overrides to Visible {} pos: {} size: {}",
                    visible ? BoolText(*visible) : "undefined", EnumName(pos), ad_size.ToString()));
}

void BaseBannerLifecycle::ResetOverride() {
    allow_next_show.reset();
    next_show_pos = AdPosition::Undefined;
    next_show_size = {};
    Log("Reset behaviour overrides");
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    // Returns before `ResetOverride`, so a pending override is still there when the ad type is
    // enabled and `OnAdTypeEnabled` refreshes again.
    if (!IsInternalEnabled()) return Log("Hidden because Internal manager are Disabled!");

    const std::string scene = engine::SceneDirector::Active().Name();
    if (!InEditor() && !Device::IsMobile()) {
        Log("Hidden because current runtime platform not supported!");
    } else if (IsVisible(scene)) {
        Log(fmt::format("Visible on Scene {} with position {}", scene, EnumName(GetPosition(scene))));
        // Place and size are set before `Show`, so the banner does not first appear in its old
        // place.
        Refresh(GetPosition(scene), GetSize());
        Show();
    } else {
        Hide();
    }
    // Comes last, because `IsVisible`, `GetPosition` and `GetSize` above all read the overrides.
    ResetOverride();
}

void BaseBannerLifecycle::Show() {
    // Set before the view is added, since `OnVisibilityChanged` ignores calls while this is false.
    should_visible = true;
    if (IsInternalEnabled()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
    // Both flags are cleared before the view is removed, so a visibility call made during the
    // removal cannot show the banner again.
    visible_now = false;
    should_visible = false;
    OrderedViewsManager::RemoveView(this);
    InternalHide();
}

// Undefined and zero arguments keep the stored values. From Bottom_Centered at 320x50, (Undefined,
// zero) returns false and (Top_Right, zero) returns true.
bool BaseBannerLifecycle::Refresh(AdPosition ad_pos, AdSize ad_size) {
    const auto before = std::pair(position, size);
    if (ad_pos != AdPosition::Undefined) position = ad_pos;
    if (ad_size != AdSize{}) size = ad_size;
    return std::pair(position, size) != before;
}

// An override decides alone, even for "InitScene", which is otherwise refused whatever the
// subclass says.
bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
    if (allow_next_show) {
        if (!*allow_next_show) Log("Hidden because the behavior is overridden for the current one shown!");
        return *allow_next_show;
    }
    if (scene_name != "InitScene" && IsVisibleOnScene(scene_name)) return true;
    Log("Hidden because Scene " + scene_name + " in black list!");
    return false;
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
    return next_show_pos == AdPosition::Undefined ? GetPositionOnScene(scene_name) : next_show_pos;
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Drops calls for a banner that is not wanted, and repeated ones, so the ad is shown or hidden
    // only on a real change.
    if (!should_visible || visible == visible_now) return;
    visible_now = visible;
    if (visible) {
        InternalShow();
    } else {
        Log("Hidden because found view with higher order!");
        InternalHide();
    }
}

// The lowest possible order, so a view with any greater order outranks the banner.
int BaseBannerLifecycle::GetVisibleOrder() const { return std::numeric_limits<int>::min(); }

void BaseBannerLifecycle::Log(const std::string& message) const {
    // `typeid(*this)` gives the most derived class, so each life cycle logs under its own name.
    AdsManager::Log(engine::TypeName(typeid(*this)) + " " + message);
}

SmallBannerAdLifecycle::SmallBannerAdLifecycle() : BaseBannerLifecycle(AdsSettings::GetDefaultBannerSize()) {}

bool SmallBannerAdLifecycle::Refresh(AdPosition ad_pos, AdSize ad_size) {
    // Swapped before the comparison, so asking for a smart banner while 320x50 is stored counts as
    // no change and the hub is not called.
    if (ad_size == AdSize::Smart_banner) ad_size = AdSize::Standard_banner_320x50;
    if (!BaseBannerLifecycle::Refresh(ad_pos, ad_size)) return false;
    // Sends the stored `size`, since `ad_size` may be zero, meaning unchanged.
    AdsInterop::RefreshBannerAd(ad_pos, size);
    return true;
}

bool SmallBannerAdLifecycle::InternalShow() { return AdsInterop::ShowAd(AdType::Small); }

void SmallBannerAdLifecycle::InternalHide() { AdsInterop::HideAd(AdType::Small); }

bool SmallBannerAdLifecycle::IsInternalEnabled() const { return AdsManager::IsAdsProcessing(AdType::Small); }

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done("SmallBannerLifecycle");
    AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
    return std::ranges::find(not_allowed_scenes, scene_name) == not_allowed_scenes.end();
}

// "Level_3" gives the top right, but "Levels" lacks the underscore and gives the bottom. "Garage"
// is a refused scene, so its place matters only when an override shows the banner there.
AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
    const bool hasControlsBelow =
        scene_name == "Game" || scene_name == "Garage" || scene_name.starts_with("Level_");
    return hasControlsBelow ? AdPosition::Top_Right : AdPosition::Bottom_Centered;
}

}  // namespace ZUB::ADS
