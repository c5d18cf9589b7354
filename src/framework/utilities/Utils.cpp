/*
 * Holds the non-template helpers: logging of failures, platform checks, MD5 text and time stamps
 * kept in the preferences. SetCurrentTimeToPref and HasTimePassed are a pair that share one stamp
 * format, so a change to the packing in one must be matched in the other.
 */
#include "framework/utilities/Utils.h"

#include "engine/core/Crypto.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB {

using namespace engine;

namespace {

// A stored time is a 64-bit number: 62 bits of ticks since the year 1 began in UTC, and a flag on top.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr Ticks UnixEpoch = std::chrono::days(719'162);
constexpr std::int64_t TickRange = std::int64_t{1} << 62;
constexpr std::uint64_t LocalTimeFlag = std::uint64_t{1} << 63U;

Ticks NowInTicks() { return UnixEpoch + std::chrono::duration_cast<Ticks>(Time::Wall().time_since_epoch()); }

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, TypeName(typeid(e)), e.what())) {}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
    Log::Error(CatchedException(prefix, e).what());
}

bool Utils::isEditor() { return GetTargetPlatform() == Platform::Editor; }
Platform Utils::GetTargetPlatform() { return Device::GetPlatform(); }

void Utils::DebugLog(std::string_view message) {
    if (isEditor()) Log::Info(message);
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
    std::string hex;
    // The unsigned type keeps bytes above 127 from turning negative, and the padding keeps leading
    // zeros: 10 becomes "0a".
    for (const unsigned char byte : crypto::Md5(strToEncrypt)) hex += fmt::format("{:02x}", byte);
    return hex;
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
    // The flag is the sign bit, so the stamp is saved as a negative decimal number.
    const auto stamp =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(NowInTicks().count()) | LocalTimeFlag);
    Preferences::SetString(prefKey, std::to_string(stamp));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, std::chrono::seconds delay, bool defVal) {
    const auto stamp = ParseNumber<std::int64_t>(Preferences::GetString(prefKey));
    if (!stamp) return defVal;
    // Masks off the top two bits, the flag among them, leaving the ticks.
    Ticks stored{*stamp & (TickRange - 1)};
    // A time just before year 1 wraps to the top of the range: 2^62 - 5 stands for -5 ticks.
    if (stored > Ticks{TickRange} - std::chrono::days(1)) stored -= Ticks{TickRange};
    // Strictly later: at exactly `delay` the time has not passed yet.
    return NowInTicks() > stored + delay;
}

bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

}  // namespace ZUB
