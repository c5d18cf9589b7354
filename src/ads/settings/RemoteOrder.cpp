// Where the waterfall's settings come from: the order service, its cache, or the editor's test record.
#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utilities/Utils.h"

namespace ZUB::ADS {
namespace {

using engine::Device;
using engine::Wait;
using Completion = AdsSettings::Completion;

// Download stamps this key after adopting an order, and Load reads it to judge the cache's age.
constexpr const char* LastDownloadKey = "adsremotelasttime";
// Limits only the shortcut in Load. After a failed first download, the cache is used whatever its
// age.
constexpr std::chrono::hours CacheTrusted{1};
constexpr float RetrySeconds = 300;
/// A real order is a few kilobytes.
constexpr std::size_t LargestOrderBytes = std::size_t{256} << 10U;

std::filesystem::path CacheFile() { return Device::CacheFolder() / "AdsRemoteOrder"; }

/// Makes the order, completed from the record in force, the record in force. False for a bad order.
bool Adopt(std::string_view order) {
    AdsSettingsData result;
    // The marks must be set before the order is applied, so that whatever it leaves out is still
    // marked when the record in force completes it. That record is replaced only at the end, so a
    // bad order leaves it untouched.
    result.SetEmptyForOverwrite();
    if (!result.Overwrite(order)) return false;
    // With false, an order that lists no entries stays without any, instead of getting back those
    // of the record in force.
    result.Overwrite(AdsSettings::settings(), false);
    AdsSettings::settings() = std::move(result);
    return true;
}

// True means that the cached order is in force and `complete` has been called, so the caller must
// stop there. A missing file is no error and is not logged.
bool LoadFromChache(const Completion& complete) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(CacheFile(), missing);
    if (missing) return false;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    const auto text = size <= LargestOrderBytes ? engine::ReadFile(CacheFile()) : std::nullopt;
    if (!text) AdsManager::LogError("The cached order is too large or cannot be read");
    if (!text || !Adopt(*text)) return false;
    AdsManager::Log("AdsRemoteSettings loaded from cache");
    complete(AdsSettings::settings());
    return true;
}

void WriteCache(const std::string& order) {
    try {
        engine::WriteFileAtomically(CacheFile(), order);
    } catch (const std::system_error& failure) {
        // A failed write costs only the cache: the order is already in force by then.
        AdsManager::LogException(failure);
    }
}

void UseBuiltIn(const Completion& complete) {
    // Changes the shared record itself, so a remote order adopted later is completed from a record
    // that may hold the endless entry.
    AdsSettings::settings().AddTargetAdToEnd();
    complete(AdsSettings::settings());
}

/// The trimmed body, or nothing.
std::string OrderOf(const engine::WebRequest& request) {
    std::string order;
    if (request.Error().empty()) {
        order = engine::Trim(request.Body());
    } else {
        AdsManager::LogError(fmt::format("AdsRemoteSettings load failed with error: {} |Core:{}",
                                         request.Error(), request.Status()));
    }
    if (order.empty()) AdsManager::LogError("AdsRemoteSettings downloaded empty data");
    return order;
}

// The parameters are taken by value because the routine runs on after Load has returned, when
// references to its arguments could be dangling.
engine::Routine Download(std::string url, Completion complete) {
    AdsManager::Log("LoadRemote:" + url);
    // `first` is true for one attempt only, so the fallback is delivered at most once. Waiting for
    // a network does not use that attempt up.
    for (bool first = true;; first = false) {
        while (Device::Network() == engine::Reachability::NotReachable) co_yield Wait::NextFrame();
        engine::WebOptions limits;
        limits.maxBytes = LargestOrderBytes;
        const engine::WebRequest request(url, limits);
        while (!request.IsDone()) co_yield Wait::NextFrame();

        // An empty order needs no check of its own, as Adopt refuses it.
        if (const std::string order = OrderOf(request); Adopt(order)) {
            // The lambda copies the text because `order` is gone by the next frame.
            NextFrameCall::Add([order] { WriteCache(order); });
            Utils::SetCurrentTimeToPref(LastDownloadKey);
            AdsManager::Log("AdsRemoteSettings loaded new version");
            complete(AdsSettings::settings());
            co_return;
        }
        if (first) {
            // A usable cache ends the routine with no further attempts. The built-in record does
            // not: the download is tried again every 300 seconds, and `complete` is called a
            // second time once an order is adopted.
            if (LoadFromChache(complete)) co_return;
            UseBuiltIn(complete);
        }
        co_yield Wait::Seconds(RetrySeconds);
    }
}

std::vector<MediationInfo> EditorEntries(int mode) {
    constexpr int Many = 30;
    constexpr int PerLevel = 10;
    std::vector<MediationInfo> entries;
    if (mode == 1) {
        for (int i = 0; i < Many; ++i) {
            // Spreads 30 entries over three networks and three levels: entry 14 is Dummy3 with
            // label "14" on level 1.
            entries.emplace_back(fmt::format("Dummy{}", i % 3 + 1), std::to_string(i), "", i / PerLevel);
            entries.back().load_mode = LoadingNetMode::SingleRequest;
        }
    }
    if (mode == 2) {
        entries.emplace_back(MediationInfo::HouseNetwork, MediationInfo::demo_id, MediationInfo::demo_id);
        entries.push_back(MediationInfo::CreateZUBTargetLow());
    }
    if (mode == 0 || mode == 2) entries.emplace_back("Dummy");
    // Any mode other than 0, 1 and 2 gives an empty list, which makes CreateForEditor take the
    // built-in entries and orders.
    return entries;
}

AdsSettingsData CreateForEditor() {
    const AdsSettingsData& builtIn = AdsSettings::settings();
    const int mode = engine::Preferences::GetInt("useadineditormode");
    AdsSettingsData record;
    record.SetEmptyForOverwrite();
    record.providers = EditorEntries(mode);
    if (!record.providers.empty() && builtIn.providers.empty()) {
        AdsManager::LogError(
            "AdsSettings have no providers. Perhaps an error has occurred and you need to activate the Ad "
            "types in "
            "Window/AdsSettings.");
    }
    for (AdsSettingsData::Order* order : record.Orders()) {
        // Every kind of ad tries all the entries in list order; the merge below then clears the
        // kinds that a built-in record with providers leaves empty.
        for (int i = 0; i < std::ssize(record.providers); ++i) order->push_back(i);
    }
    AdsManager::Log(fmt::format("AdsRemoteSettings loaded for Editor with mode {}", mode));
    record.Overwrite(builtIn, true);
    return record;
}

}  // namespace

// The checks run from the cheapest source to the download. Each early return has already called
// `complete`, within this call; only the download calls it later. The editor's record is passed on
// without becoming the record in force.
void AdsSettings::Load(const Completion& complete) {
    if (Device::GetPlatform() == engine::Platform::Editor) return complete(CreateForEditor());
    if (!Device::IsMobile()) return complete(settings());
    // An order less than an hour old spares the download. If the cache turns out missing or bad,
    // control falls through to the service.
    if (!Utils::HasTimePassed(LastDownloadKey, CacheTrusted, true) && LoadFromChache(complete)) return;
    if (Device::ServiceSetting("ad_order_url").empty()) return UseBuiltIn(complete);

    std::string url;
    try {
        // Throws when the application has no alias on this platform; the built-in record is then
        // used and no download starts.
        url = AdsSettingsData::BuildRemoteUrl({}, Device::GetPlatform());
    } catch (const std::out_of_range& failure) {
        Utils::LogException(failure, "Load remote skipped");
        return UseBuiltIn(complete);
    }
    CoroutineHandler::Start(Download(url, complete));
}

}  // namespace ZUB::ADS
