/*
 * Turns ad types, sets of types and banner sizes into text for people to read, and banner sizes
 * into pixels.
 */
#include "framework/hubs/AdTypes.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "framework/utilities/ConstSettings.h"

namespace ZUB {

std::string_view ToString(AdType type) { return type == AdType::None ? "None" : engine::EnumName(type); }

std::string ToString(AdTypeFlags types) {
    // An empty name is taken to mean a combination, which is then spelled out type by type: 5
    // gives "Small, Rewarded".
    std::string names(engine::EnumName(types));
    if (!names.empty()) return names;
    for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native}) {
        if (Has(types, type)) names += fmt::format("{}{}", names.empty() ? "" : ", ", ToString(type));
    }
    return names;
}

std::string AdSize::ToString() const {
    // The special sizes are markers, so their numbers aren't shown.
    if (*this == Smart_banner) return "(Smart size)";
    if (*this == Adaptive_banner) return "(Adaptive size)";
    return fmt::format("({} : {})", w, h);
}

engine::Vec2 AdSize::ConvertToPixels() const {
    if (*this == AdSize{}) return {0, 0};
    return {NativeUtils::ConvertDpToPixel(ToVector2().x), NativeUtils::ConvertDpToPixel(ToVector2().y)};
}

}  // namespace ZUB
