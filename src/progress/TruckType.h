#pragma once

namespace progress {

enum class TruckType {
    GreenTraktor,
    BlueOpenedCar,
    FireTruck,
    GreenJuke,
    RedWhiteCadillac,
    BluePickup,
    BlueMustang,
    RedPickup,
    WhiteLada,
    OrangeTractor,
    BotCar,
};

/// A truck that three stars on a level win. It is stored as a preference named after its type.
struct Gift {
    /// Null for a level or a truck that has none.
    static const Gift* OfLevel(int level);
    static const Gift* OfTruck(TruckType truck);

    bool IsWon() const;

    int level;
    TruckType truck;
};

}  // namespace progress
