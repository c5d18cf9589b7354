/*
 * Holds one entry of the waterfall and decides whether it is barred on this device. An entry is
 * barred when the remote blacklist names its identifier, or when one of its own comma-separated
 * rules names the system's version. A rule that cannot be read is logged and bars nothing.
 */
#include "ads/settings/MediationInfo.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Strings.h"
#include "framework/utilities/ConstSettings.h"

namespace ZUB::ADS {
namespace {

bool NamesEntry(std::string_view item, std::string_view identifier) {
    // A trailing star matches by prefix: "AdMob*" names both "AdMob" and "AdMob_Low", and "*"
    // alone names every entry. Without a star the whole identifier must be equal.
    if (!item.ends_with('*')) return item == identifier;
    return identifier.starts_with(item.substr(0, item.size() - 1));
}

bool NamesVersion(std::string_view rule, float version) {
    if (!rule.starts_with('<') && !rule.starts_with('>')) {
        // A bare number is compared as text with one decimal, so "9" becomes "9.0" and names 9.0
        // but not 9.1.
        const bool hasPoint = rule.find('.') != std::string_view::npos;
        return fmt::format("{}{}", rule, hasPoint ? "" : ".0") == fmt::format("{:.1f}", version);
    }
    const std::string_view digits = rule.substr(1);
    const auto limit = engine::ParseNumber<float>(digits);
    // The character check also refuses signs and exponents, such as "<-5" or "<1e3".
    if (!limit || digits.find_first_not_of("0123456789.") != std::string_view::npos) {
        AdsManager::Log(fmt::format("Parse {}", rule));
        return false;
    }
    // Both comparisons are strict: ">12" names 12.1 but not 12.0.
    return rule.starts_with('<') ? version < *limit : version > *limit;
}

}  // namespace

// An entry built here has settings that are present even if empty; only a default-constructed one
// starts with them absent.
MediationInfo::MediationInfo(std::string net, std::string label, std::string settings, int lvl)
    : net(std::move(net)), label(std::move(label)), settings(std::move(settings)), lvl(lvl) {}

MediationInfo MediationInfo::CreateZUBTargetLow() { return MediationInfo(HouseNetwork, "Endless"); }

void MediationInfo::Describe(engine::Fields& fields) {
    fields("net", net);
    fields("label", label);
    fields("settings", settings);
    fields("lvl", lvl);
    fields("load_mode", load_mode);
    fields("blacklist_os", blacklist_os);
}

void MediationInfo::SetLoadingModeDefault(LoadingNetMode mode) {
    if (load_mode == LoadingNetMode::Unknown) load_mode = mode;
}

bool MediationInfo::IsBlocked() const {
    const auto namesThis = [this](const std::string& item) {
        return NamesEntry(engine::Trim(item), identifier());
    };
    if (std::ranges::any_of(AdsSettings::Remote::networksBlacklist(), namesThis)) return true;
    if (blacklist_os.empty()) return false;

    const float version = NativeUtils::GetSystemVersion();
    const auto namesSystem = [=](std::string_view rule) { return NamesVersion(engine::Trim(rule), version); };
    // A negative version matches no rule; otherwise "<5.1" would name it.
    return version >= 0 && std::ranges::any_of(engine::Split(blacklist_os, ','), namesSystem);
}

std::string MediationInfo::ToString() const {
    return identifier() + (arguments().empty() ? " with no settings" : " with " + arguments());
}

engine::Document MediationInfo::ArgumentsDocument() const {
    return engine::Document::Parse(identifier(), arguments());
}

}  // namespace ZUB::ADS
