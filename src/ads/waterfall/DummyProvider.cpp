/*
 * Imitates an ad network with a timer and immediate-mode buttons. An agent's request starts a
 * delay in the provider, which then answers with a fill or a "No Fill" drawn at random. Showing an
 * ad only sets the agent's `visible` flag; OnGui reads it on its next run and draws the ad, and a
 * press on a full-screen ad becomes the click, completion and close reports that the manager
 * expects. The provider shares ownership of its agents, so that it can go on drawing them.
 */
#include "ads/waterfall/DummyProvider.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/Timer.h"
#include "ads/banner/EditorBannerUtils.h"
#include "ads/waterfall/AdBannerAgent.h"
#include "engine/assets/Value.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::ADS {

// What the banner and full-screen agents share, whichever agent class they build on. The label and
// network are taken from the entry at construction, and `visible` is the link to OnGui.
template <class Base>
class DummyProvider::Agent : public Base {
public:
    Agent(DummyProvider& provider, const IMediationInfo& info)
        : label(info.GetLabel()), net(info.network()), provider(provider) {}

    std::string GetMediationInfo() const override { return ""; }
    std::string GetNetwork() const override { return net; }

    std::string label;
    bool visible = false;

protected:
    std::string RequestAd() override {
        provider->StartRequestDelay(*this);
        return "";
    }

private:
    std::string net;
    engine::Ref<DummyProvider> provider;
};

class DummyProvider::BannerAgent final : public Agent<AdBannerOrientationAgent> {
public:
    using Agent::Agent;
    void HideAd() override { visible = false; }

private:
    // The place and size are recorded when the request starts, not when it is answered. If the
    // manager's wish changes in between, the agent no longer fits and is requested again.
    std::string RequestAd() override {
        loadedPosition = GetPosition();
        loadedSize = GetSize();
        return Agent::RequestAd();
    }
    void ShowAd() override { visible = true; }
    // The ad was loaded for the old orientation, so it is hidden and reloaded before the base
    // handles the change.
    void OnOrientationChanged() override {
        OnAdShouldReload();
        Agent::OnOrientationChanged();
    }
};

class DummyProvider::FullScreenAgent final : public Agent<AdAgent> {
public:
    using Agent::Agent;

    // The reward is reported before the close, because RewardedManager drops a completion from an
    // entry that is no longer active. The close follows a frame later, as a separate step after
    // the click.
    void ClickThrough(bool completed) {
        visible = false;
        OnAdClicked();
        if (completed) OnAdCompleted();
        NextFrameCall::Add({this, &AdAgent::OnAdClosed});
    }
    // Closes at once with neither click nor completion, so a rewarded ad that ends here gives no
    // reward.
    void Dismiss() {
        visible = false;
        OnAdClosed();
    }

private:
    void ShowAd() override {
        visible = true;
        OnAdShown();
    }
};

// The four names share one factory, and each call to it makes a separate object with its own
// agents and settings.
std::vector<AdsProviderNetAttribute> DummyProvider::Networks() {
    return {{"Dummy", &Create}, {"Dummy1", &Create}, {"Dummy2", &Create}, {"Dummy3", &Create}};
}

// Throws DataError if the template is missing. The object has to outlive scene changes, since the
// agents refer back to it and their ads are drawn by it.
IAdProvider* DummyProvider::Create() {
    constexpr const char* TemplateName = "EditorAdsProvider";
    const engine::Template made = engine::Template::Find(TemplateName);
    if (!made) throw engine::DataError(fmt::format("templates/{}.json is missing", TemplateName));
    engine::Object& object = made.Instantiate();
    object.KeepAcrossScenes();
    return &object.Require<DummyProvider>();
}

void DummyProvider::Describe(engine::Fields& fields) {
    Gui::Describe(fields);
    fields("fail_percent", fail_percent);
    fields("request_delay", request_delay);
}

// The listener is stored first, as the option and filter callbacks below write their log lines
// through it. There is nothing to wait for, so initialization is reported as done before this
// returns.
void DummyProvider::InitMain(std::shared_ptr<IAdProviderListener> network) {
    listener = std::move(network);
    AdsSettings::AddOptionsListener(*this);
    AdsSettings::Content::AddFiltersListener(*this);
    listener->OnInitializeDone();
}

// The agent is shared between the caller and `banners`, the list that OnGui draws from. The two
// full-screen kinds work alike but have separate lists, because their buttons differ.
std::shared_ptr<AdBannerAgent> DummyProvider::InitBanner(const IMediationInfo& info) {
    return banners.emplace_back(std::make_shared<BannerAgent>(*this, info));
}

std::shared_ptr<AdAgent> DummyProvider::InitInterstitial(const IMediationInfo& info) {
    return interstitials.emplace_back(std::make_shared<FullScreenAgent>(*this, info));
}

std::shared_ptr<AdAgent> DummyProvider::InitRewarded(const IMediationInfo& info) {
    return rewardeds.emplace_back(std::make_shared<FullScreenAgent>(*this, info));
}

void DummyProvider::OnConsentChanged(bool consent) {
    listener->Log("Dummy Update consent " + BoolText(consent));
}

void DummyProvider::OnNativeDebugChanged(bool debug) {
    listener->Log("Dummy Update debug mode " + BoolText(debug));
}

void DummyProvider::OnMuteAdSoundsChanged(bool muted) {
    listener->Log("Dummy Update muted sounds " + BoolText(muted));
}

void DummyProvider::OnTaggedForChildrenChanged(bool forChildren) {
    listener->Log("Dummy Tagged For Children Changed " + BoolText(forChildren));
}

void DummyProvider::OnDesignedForFamiliesChanged(bool forFamilies) {
    listener->Log("Dummy Designed For Families Changed " + BoolText(forFamilies));
}

void DummyProvider::OnRatingFilterChanged(ContentRating rating) {
    listener->Log("Dummy Rating Filter Changed " + std::string(engine::EnumName(rating)));
}

// The outcome is drawn when the request starts and delivered after `request_delay`. With
// `fail_percent` at 0.3 a draw of 0.25 fails and one of 0.3 fills; at 0 a draw of 0 still fills.
void DummyProvider::StartRequestDelay(AdAgent& agent) const {
    const bool fills = engine::Random::Value() >= fail_percent;
    CallAfter(request_delay,
              {&agent, [&agent, fills] { agent.OnAdReadyChanged(fills, "No Fill", AdAgent::UsualBackOff); }});
}

void DummyProvider::OnGui() {
    constexpr float FontShare = 0.04F;
    const engine::Vec2 screen = engine::Screen::Size();
    // Taken from the shorter side, so the text keeps its size when the screen turns: 1080 by 1920
    // gives 43.2, rounded down to 43, either way round.
    const float fontSize = std::floor(std::min(screen.x, screen.y) * FontShare);
    const float half = screen.y / 2;

    for (const auto& ad : banners) {
        // A banner can be visible but not cached, for instance while it has no usable ad for the
        // current orientation, and is then left out.
        if (!ad->visible || !ad->IsAdCached()) continue;
        EditorBannerUtils::DrawBannerRectGUI(*this, ad->loadedSize,
                                             ad->loadedPosition.value_or(AdPosition::Undefined), 0,
                                             {0, 0, 0, 0}, ad->label + " BANNER_AD ", fontSize);
    }
    for (const auto& ad : interstitials) {
        if (ad->visible &&
            Button({0, 0, screen.x, screen.y}, ad->label + " Close\n\nInterstitial Ad", fontSize)) {
            ad->ClickThrough(/*completed=*/false);
        }
    }
    for (const auto& ad : rewardeds) {
        if (!ad->visible) continue;
        // The upper half of the screen closes the ad without a reward and the lower half completes
        // it.
        if (Button({0, 0, screen.x, half}, ad->label + " Close\n\nRewarded Video Ad", fontSize))
            ad->Dismiss();
        if (Button({0, half, screen.x, half}, ad->label + " Complete\n\nRewarded Video Ad", fontSize)) {
            ad->ClickThrough(/*completed=*/true);
        }
    }
}

}  // namespace ZUB::ADS
