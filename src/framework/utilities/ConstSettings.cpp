/*
 * Works out which store entry belongs to the running game, builds links to it, and asks the
 * phone's system for its version and pixel density. The link methods build on one another: the
 * alias goes into the market address, and GetUTMLink extends that address on Android but on iOS
 * only checks that it exists before building a different link. An empty string means "no link" all
 * along this chain.
 */
#include "framework/utilities/ConstSettings.h"

#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "framework/settings/ZUBSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

const GameDefinition& Game() { return Application::Current().Game(); }

// Drops the key together with an empty value, so an omitted parameter leaves no bare
// "&utm_medium=" behind. The value goes in unescaped and must already be fit for a URL.
std::string IfGiven(std::string_view key, std::string_view value) {
    return value.empty() ? "" : fmt::format("{}{}", key, value);
}

}  // namespace

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(Device::GetPlatform()); }

std::string ConstSettings::GetApplicationAlias(Platform platform) {
    if (platform != Platform::IOS) return Game().identifier;
    // The id counts only while the settings name the same bundle as the running game. Otherwise
    // the alias is empty, and GetMarketURL logs that and returns no link.
    return IdentifierIOS::data().bundle == Game().identifier ? IdentifierIOS::data().id : "";
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    switch (Device::GetPlatform()) {
        case Platform::Desktop: return {};
        case Platform::IOS:
            return fmt::format("{}/us/app/my-app/id{}", Device::ServiceSetting("ios_store_url"), app_alias);
        // The editor is neither of the cases above, so it gets this address too.
        default: return fmt::format("market://details?id={}", app_alias);
    }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
    std::string link = GetMarketURL(app_alias);
    if (link.empty() || utm_source.empty()) return link;
    if (Device::GetPlatform() == Platform::Android) {
        // The parameters travel inside the single `referrer` value, so their own "=" and "&" are
        // written %3D and %26; a plain "&" would end the value early. Source "a" and medium "b"
        // give "&referrer=utm_source%3Da%26utm_medium%3Db".
        return link + IfGiven("&referrer=utm_source%3D", utm_source) +
               IfGiven("%26utm_medium%3D", utm_medium) + IfGiven("%26utm_campaign%3D", utm_campaign);
    }
    if (Device::GetPlatform() != Platform::IOS) return link;

    link = fmt::format("https://app{0}.{1}/?link={2}/app/apple-store/id{0}", app_alias,
                       Device::ServiceSetting("link_domain"), Device::ServiceSetting("ios_store_url"));
    if (!bundleName.empty()) link += fmt::format("&ibi={}&isi={}", bundleName, app_alias);
    return link + IfGiven("&utm_source=", utm_source) + IfGiven("&utm_medium=", utm_medium) +
           IfGiven("&utm_campaign=", utm_campaign) + "&efr=1";
}

std::string ConstSettings::GetApplicationMarketURL() {
    return GetUTMLink(GetApplicationAlias(), "OpenSelf", "zub_referral", {}, Game().identifier);
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(Game().version); }

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ParseNumber<std::uint32_t>(digits).value_or(1);
}

float NativeUtils::GetSystemVersion() {
    float version = -1;
    if (Device::GetPlatform() == Platform::Android) {
        version = static_cast<float>(
            std::get<int>(AndroidBridge::FindClass("android.os.Build$VERSION")->Field("SDK_INT")));
    } else if (Device::GetPlatform() == Platform::IOS) {
        // A version that cannot be read throws; the guard logs it and the result stays -1.
        Utils::Try("iOS.Device.systemVersion:", [&] { version = GetIOSVersion(); });
    }
    return version;
}

float NativeUtils::GetIOSVersion() {
    const std::string text = Device::Info().systemVersion;
    auto pieces = Split(text, '.');
    std::erase(pieces, "");
    // A float has room for one dot, so "17.4.1" is cut to "17.4", while "17" is parsed whole.
    // Unreadable text makes value() throw, which a direct caller has to handle.
    return ParseNumber<float>(pieces.size() < 2 ? text : fmt::format("{}.{}", pieces[0], pieces[1])).value();
}

float NativeUtils::ConvertDpToPixel(float dp) {
    constexpr float BaselineDpi = 160;
    // At 320 dpi, 10 dp become 320 / 160 * 10 = 20 pixels.
    if (Device::GetPlatform() != Platform::Android) return Screen::Dpi() / BaselineDpi * dp;
    return std::get<float>(
        AndroidBridge::FindClass("com.zubplugins.utility.Utils")->Call("convertDpToPixel", {dp}));
}

}  // namespace ZUB
