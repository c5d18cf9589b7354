#pragma once

#include <string_view>

namespace gameplay {

/// The numbers of "settings/physics.json".
namespace layers {
constexpr int Props = 11;
constexpr int TruckBody = 12;
constexpr int HeavyProps = 14;
constexpr int Ground = 15;
constexpr int TruckWheels = 16;
constexpr int Debris = 18;
}  // namespace layers

namespace tags {
/// Every solid part of a truck.
constexpr std::string_view Car = "Car";
}  // namespace tags

}  // namespace gameplay
