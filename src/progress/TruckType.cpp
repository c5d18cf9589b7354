/*
 * Holds the fixed table of which level gives which truck and searches it by either column; a gift
 * counts as won once its preference exists, whatever the value.
 */
#include "progress/TruckType.h"

#include <algorithm>
#include <array>

#include "engine/core/Enum.h"
#include "engine/device/Preferences.h"

namespace progress {
namespace {

constexpr std::array Gifts{
    Gift{6, TruckType::GreenJuke},
    Gift{12, TruckType::BlueMustang},
    Gift{18, TruckType::FireTruck},
    Gift{24, TruckType::BluePickup},
};

// The member pointer picks the column to compare, so level 12 finds BlueMustang and level 7 gives
// null.
template <class T>
const Gift* FindGift(T Gift::*field, T value) {
    const auto* found = std::ranges::find(Gifts, value, field);
    return found == Gifts.end() ? nullptr : found;
}

}  // namespace

const Gift* Gift::OfLevel(int level) { return FindGift(&Gift::level, level); }
const Gift* Gift::OfTruck(TruckType truck) { return FindGift(&Gift::truck, truck); }
bool Gift::IsWon() const { return engine::Preferences::Has(engine::EnumName(truck)); }

}  // namespace progress
