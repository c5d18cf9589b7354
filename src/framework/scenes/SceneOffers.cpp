/*
 * Keeps the list of scene offers and asks them, during a transition, whether something else must
 * come first. The marked factories and the list share one OfferRegistry service; the list is built
 * on first use and kept sorted, so AskOffers can walk it from the back and stop at the first reply
 * other than Skipped. SceneOfferBase redirects by changing the loader's target scene, while
 * SleeplessSceneBaseOffer uses the same question only to set the sleep timeout.
 */
#include "framework/scenes/SceneOffers.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace ZUB::SceneManagement {

using namespace engine;

namespace {

struct OfferRegistry {
    std::vector<std::function<std::shared_ptr<ISceneOffer>()>> marked;
    /// By ascending priority; nothing until first needed.
    std::optional<SceneLoaderBase::OfferList> offers_list;
};

std::string Describe(const ISceneOffer& offer) { return TypeName(typeid(offer)) + ":" + offer.OfferScene(); }

void SortByPriority(SceneLoaderBase::OfferList& offers) {
    std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->priority(); });
}

}  // namespace

// A factory marked after the list is built has no effect until InitializeSceneOffers runs again.
void InitializeSceneOfferAttribute::Mark(std::function<std::shared_ptr<ISceneOffer>()> make) {
    Service<OfferRegistry>().marked.push_back(std::move(make));
}

void SceneLoaderBase::InitializeSceneOffers() {
    auto& registry = Service<OfferRegistry>();
    // A second call replaces the list, so offers put in through AddOffer are lost. The optional is
    // filled before the factories run, so one that calls Offers() gets the partial list and does
    // not start this again.
    OfferList& offers = registry.offers_list.emplace();
    for (const auto& make : registry.marked) {
        Utils::Try(Tagged("create offer"), [&] {
            if (auto offer = make(); !offer->IsEmpty()) offers.push_back(std::move(offer));
        });
    }
    SortByPriority(offers);
    LogMessage(fmt::format("Initialize Scene Offers count: {}", offers.size()));
}

SceneLoaderBase::OfferList& SceneLoaderBase::Offers() {
    auto& offers = Service<OfferRegistry>().offers_list;
    if (!offers) InitializeSceneOffers();
    return *offers;
}

void SceneLoaderBase::AddOffer(const std::shared_ptr<ISceneOffer>& offer) {
    // Duplicates are found by pointer, so two objects of one class may both be listed. The offer
    // must not be null.
    if (offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    Offers().push_back(offer);
    SortByPriority(Offers());
    LogMessage("Add Scene Offer: " + Describe(*offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    // Reads the optional directly, since Offers() would build the list just to remove from it.
    auto& offers = Service<OfferRegistry>().offers_list;
    if (!offer || !offers) return;
    // Logged before the erase, which may release the last reference to the offer.
    LogMessage("Remove Scene Offer: " + Describe(*offer));
    std::erase_if(*offers, [=](const auto& entry) { return entry.get() == offer; });
}

OfferReply SceneLoaderBase::AskOffers(const std::string& current_scene, const std::string& target_scene) {
    // Walks a copy, because an offer may add or remove offers while it is asked; the copy also
    // keeps an erased one alive.
    const OfferList offers = Offers();
    LogMessage(offers.empty() ? "Check Scene Offers skipped, offers not found"
                              : fmt::format("Check Scene Offers found: {}", offers.size()));
    // With priorities 10, 80, 80 the last 80 is asked first and the 10 last: the sort is stable,
    // so among equals the later addition wins.
    for (auto entry = offers.rbegin(); entry != offers.rend(); ++entry) {
        ISceneOffer& offer = **entry;
        if (!offer.IsValid()) {
            LogMessage("Check Scene Offers removed invalid: " + Describe(offer));
            std::erase(Offers(), *entry);
            continue;
        }
        // If the call below ends without a reply, the offer counts as skipped and the next one is
        // asked.
        OfferReply reply = OfferReply::Skipped;
        Utils::Try(Tagged("offer"), [&] { reply = offer.TryShow(current_scene, target_scene); });
        if (reply == OfferReply::Skipped) continue;
        LogMessage(reply == OfferReply::ShowWithAds ? "Scene Offer Shown with Ads: " + Describe(offer)
                                                    : fmt::format("Scene Offer redirect to {}: {}",
                                                                  GetTargetSceneName(), Describe(offer)));
        return reply;
    }
    return OfferReply::Skipped;
}

bool SceneOfferBase::IsEmpty() const {
    const std::string scene = OfferScene();
    if (ScenesList().empty() || scene.empty() || scene == SceneLoaderBase::none_scene) return true;
    if (SceneDirector::IsInBuild(scene)) return false;
    if (Utils::isEditor()) {
        Log::Error(fmt::format("{}: scene {} in build not found and offer logic is disabled.",
                               TypeName(typeid(*this)), scene));
    }
    return true;
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        Log::Error("You can't call transition to " + target_scene +
                   "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    // Leaving the offer's own scene only restarts its interval; the Skipped from OnClose lets
    // lower priorities have their turn.
    if (current_scene == OfferScene()) return OnClose();
    const bool leaving = allowOnSameScene || current_scene != target_scene;
    return leaving && IsDelayShowPassed(current_scene) && CanBeShown(current_scene) ? OnShow(current_scene)
                                                                                    : OfferReply::Skipped;
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
    // Closed at 300 with an interval of 120, the offer may show again after 420. The initial
    // lowest float lets the first show pass at once.
    return Time::Now() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Device::Network() != Reachability::NotReachable && ScenesList().contains(current_scene);
}

OfferReply SceneOfferBase::OnShow(const std::string& /*current_scene*/) {
    SceneLoaderBase::SetTargetScene(OfferScene());
    return OfferReply::ShownNoAds;
}

OfferReply SceneOfferBase::OnClose() {
    last_show_time = Time::Now();
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    constexpr int UsualSeconds = 60;
    Device::SetSleepTimeout(neverSleep ? Device::NeverSleep : UsualSeconds);
}

bool SleeplessSceneBaseOffer::IsEmpty() const {
    if (IsNeverSleepScreen()) SetSleepTimeout(true);
    return IsNeverSleepScreen();
}

bool SleeplessSceneBaseOffer::IsValid() const {
    // Once the list is empty the usual timeout is restored here, because AskOffers then drops the
    // offer and TryShow is not reached again.
    if (ScenesList().empty()) SetSleepTimeout(false);
    return !ScenesList().empty();
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
    // Reloading the same scene leaves the timeout as it is.
    if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

}  // namespace ZUB::SceneManagement
