/*
 * Defines the terms that ad code shares: types, sets of types, banner places and sizes, and the
 * interface that a back-end implements.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace ZUB {

// The values are bit numbers in `AdTypeFlags`: `Native` is 3, and its flag is 1 << 3 = 8. The two
// enums must change together.
enum class AdType { Small, Interstitial, Rewarded, Native, None = 255 };
enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };
enum class AdPosition {
    Top_Centered,
    Top_Left,
    Top_Right,
    Bottom_Centered,
    Bottom_Left,
    Bottom_Right,
    Undefined = 9
};

// `None` is ruled out first, because shifting by 255 would be undefined. For the set 5 and
// `Rewarded`, 5 >> 2 is 1, so the answer is true.
constexpr bool Has(AdTypeFlags types, AdType type) {
    return type != AdType::None && (static_cast<unsigned>(types) >> static_cast<unsigned>(type) & 1U) != 0;
}

// Returns a changed copy; `None` changes nothing. Taking `Interstitial` out of `Everything` gives
// 15 & ~2 = 13.
constexpr AdTypeFlags With(AdTypeFlags types, AdType type, bool on) {
    const unsigned bit = type == AdType::None ? 0 : 1U << static_cast<unsigned>(type);
    return static_cast<AdTypeFlags>(on ? static_cast<unsigned>(types) | bit
                                       : static_cast<unsigned>(types) & ~bit);
}

std::string_view ToString(AdType type);
/// "Everything", "None", or the names joined by commas.
std::string ToString(AdTypeFlags types);

/// A banner's size in density-independent units. (0, 0) stands for none given.
struct AdSize {
    // Only declared here, since the struct is incomplete within its own body; the values follow
    // below it.
    static const AdSize Smart_banner;
    static const AdSize Standard_banner_320x50;
    static const AdSize Adaptive_banner;

    bool operator==(const AdSize&) const = default;
    std::string ToString() const;
    engine::Vec2 ToVector2() const { return {w, h}; }
    engine::Vec2 ConvertToPixels() const;

    int w = 0;
    int h = 0;
};

inline constexpr AdSize AdSize::Smart_banner{1, 1};
inline constexpr AdSize AdSize::Standard_banner_320x50{320, 50};
inline constexpr AdSize AdSize::Adaptive_banner{-1, -1};

/// An ad back-end.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    /// True when the request is accepted. An empty `network` lets the mediation choose.
    virtual bool ShowAd(AdType type, std::string_view network) = 0;
    virtual bool HideAd(AdType type) = 0;
    virtual bool IsAdLoaded(AdType type) = 0;
    virtual bool IsEnabled(AdType type) = 0;
    virtual void SetEnabled(AdType type, bool enabled) = 0;
    virtual void SetMutedAdSounds(bool muted) = 0;
};

}  // namespace ZUB
