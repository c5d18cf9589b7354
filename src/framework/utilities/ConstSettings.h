#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/LaunchOptions.h"

namespace ZUB {

/// The application's identity on the stores, and links to them.
struct ConstSettings {
    static std::string GetApplicationAlias();
    static std::string GetApplicationAlias(engine::Platform platform);

    /// Empty on the desktop, which has no store.
    static std::string GetMarketURL(std::string_view app_alias);
    static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                  std::string_view utm_medium, std::string_view utm_campaign,
                                  std::string_view bundleName);
    static std::string GetApplicationMarketURL();

    /// The version's digits as one number: 1.2.3 gives 123.
    static std::uint32_t GetVersionNumber();
    static std::uint32_t GetVersionNumber(std::string_view version_str);
};

/// What only the phone's own system can answer.
struct NativeUtils {
    /// Android's API level or iOS's version; -1 elsewhere.
    static float GetSystemVersion();
    static float GetIOSVersion();
    static float ConvertDpToPixel(float dp);
};

}  // namespace ZUB
