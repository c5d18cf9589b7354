/*
 * Composes the text that heads the developer window from three parts: project and device, ad
 * settings, and the rating offer. DescribeBuild joins them without a separator, so the second and
 * third part each begin with their own newline. CreateScrollView counts these newlines to size its
 * row, so a line added here makes the row taller by itself.
 */
#include "devtools/window/Information.h"

#include <limits>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/device/Device.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/Utils.h"
#include "navigation/rate/RateMeOffer.h"

namespace devtools {
namespace {

constexpr std::string_view TemplateVersion = "6.4.5";

std::string ProjectInfo() {
    // The engine is built with the game, and shares its version.
    const std::string& version = engine::Application::Current().Game().version;
    const engine::SystemInfo system = engine::Device::Info();
    return fmt::format(
        "{}: <b>{}</b>\nEngine: <b>{}</b> Template: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}",
        ZUB::ConstSettings::GetApplicationAlias(), version, version, TemplateVersion, system.processorCount,
        system.processorMegahertz, system.operatingSystem, system.memoryMegabytes, system.graphicsMegabytes);
}

std::string AdsInfo() {
    using ZUB::ADS::AdsSettings;
    using ZUB::ADS::BoolText;
    return fmt::format(
        "\nChildren:<b>{}</b>|Inter delay:<b>{}</b>|Banner "
        "refresh:<b>{}</b>|LoadMode:<b>{}</b>|Consent:<b>{}</b>",
        BoolText(AdsSettings::Content::IsTaggedForChildren()), AdsSettings::GetInterstitialInterval(),
        AdsSettings::GetBannerRefreshDelay(), engine::EnumName(AdsSettings::loadingMode()),
        BoolText(AdsSettings::GetConsent()));
}

// Scenes A and B with an interval of 90.5 give "after: <b>A B </b>scenes. With interval:
// <b>90.5</b> sec".
std::string DescribeOffer(const ZUB::SceneManagement::SceneOfferBase& offer) {
    if (offer.IsEmpty()) return "is <b>disabled!</b>";
    std::string text = "after: <b>";
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = offer.Interval({});
    // The largest float marks an offer that does not repeat, and is put into words instead of
    // being printed as a number.
    if (interval == std::numeric_limits<float>::max()) return text + "<b>Once per session</b>";
    return text + fmt::format("With interval: <b>{}</b> sec", interval);
}

std::string SceneOffersInfo() {
    std::string state = "is <b>not defined!</b>";
    // `state` is assigned only after DescribeOffer has returned, so a failure on the way leaves
    // the "not defined" text in place.
    ZUB::Utils::Try("", [&] { state = DescribeOffer(RateMePlugin::RateMeOffer()); });
    return "\nRate Me " + state;
}

}  // namespace

std::string DescribeBuild() { return ProjectInfo() + AdsInfo() + SceneOffersInfo(); }

}  // namespace devtools
