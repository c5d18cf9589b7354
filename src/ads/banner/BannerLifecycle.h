#pragma once

#include <optional>
#include <string>

#include "ads/AdStatus.h"
#include "engine/core/Ref.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/ui/OrderedViews.h"

namespace ZUB::ADS {

/// Decides, scene by scene, whether the banner shows, where and how large. It gives way to the fade and to
/// every other overlay.
class BaseBannerLifecycle : public engine::Tracked, public IFadeCallbackReceiver, public IOrderedView {
public:
    /// Starts and stops following the fade. `AdsManager` links the one life cycle that it holds.
    void Link();
    void Unlink();

    /// Overrules the rules for the next scene only. `Undefined` and (0, 0) leave the place and size alone.
    void OverrideSettings(std::optional<bool> visible, AdPosition pos, AdSize size);
    void ResetOverride();
    void RefreshForCurrentScene();
    void Show();
    void Hide();
    /// True when that changes anything.
    virtual bool Refresh(AdPosition ad_pos, AdSize ad_size);

    bool IsVisible() const { return visible_now; }
    /// Wanted on this scene, even while an overlay hides it.
    bool ShouldVisible() const { return should_visible; }
    bool IsVisible(const std::string& scene_name) const;
    AdPosition GetPosition() const { return position; }
    AdPosition GetPosition(const std::string& scene_name) const;
    AdSize GetSize() const { return next_show_size == AdSize{} ? size : next_show_size; }

    void OnScreenBeganToGetDark() override { Hide(); }
    void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
    void OnVisibilityChanged(bool visible) override;

protected:
    explicit BaseBannerLifecycle(AdSize defaultSize) : size(defaultSize) {}

    virtual bool InternalShow() = 0;
    virtual void InternalHide() = 0;
    virtual bool IsInternalEnabled() const = 0;
    virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;
    virtual int GetVisibleOrder() const;
    virtual AdPosition GetPositionOnScene(const std::string& /*scene_name*/) const {
        return AdPosition::Bottom_Centered;
    }

    AdSize size;

private:
    void OnAdTypeEnabled(AdType type, bool enabled);
    void Log(const std::string& message) const;

    std::optional<bool> allow_next_show;
    AdPosition next_show_pos = AdPosition::Undefined;
    AdSize next_show_size;
    AdPosition position = AdPosition::Bottom_Centered;
    bool visible_now = false;
    bool should_visible = false;
};

/// The life cycle that drives the ad hub, with a banner on every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    SmallBannerAdLifecycle();
    bool Refresh(AdPosition ad_pos, AdSize ad_size) override;

private:
    bool InternalShow() override;
    void InternalHide() override;
    bool IsInternalEnabled() const override;
    bool IsVisibleOnScene(const std::string& /*scene_name*/) const override { return true; }
};

/// This game's banner rules.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
public:
    /// Start-up hook.
    static void StaticAwake();

private:
    bool IsVisibleOnScene(const std::string& scene_name) const override;
    AdPosition GetPositionOnScene(const std::string& scene_name) const override;
};

}  // namespace ZUB::ADS
