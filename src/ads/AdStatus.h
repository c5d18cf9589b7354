#pragma once

#include <cstdint>
#include <string>

#include "framework/hubs/AdTypes.h"

namespace ZUB::ADS {

/// The state of an ad unit or of a network. The numbers are shared with the Android SDK.
enum class AdStatus : std::uint8_t {
    Idle,
    Loading,
    Timeout,
    Error,
    Pending,
    InitFailed,
    NotSupportedType,
    /// Excluded by a developer before it started.
    Ignored,
    /// Excluded by a developer after it started.
    Skiped,
    FirstStart,
    /// The network itself holds a loaded ad.
    Cached,
};

/// The live status of one mediation entry, as the developer window shows it.
class IAdStatus {
public:
    virtual ~IAdStatus() = default;
    virtual AdType GetAdType() const = 0;
    virtual AdStatus status() const = 0;
    virtual std::string GetIdentifier() const = 0;
    virtual std::string GetNetwork() const = 0;
    virtual std::string GetMediationInfo() const = 0;
    virtual std::string GetError() const = 0;
    virtual bool IsReady() const = 0;
    virtual void ToggleIgnoreMode() = 0;
    virtual std::string GetLoadingMode() const = 0;
};

}  // namespace ZUB::ADS
