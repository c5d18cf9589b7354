#pragma once

#include "engine/scene/Component.h"

namespace screens {

/// Puts its vehicle's number in the buffer.
class SelectVehicle final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Select() const;

private:
    int numVehicle = 0;
};

/// Starts the music for choosing a vehicle.
class SelectVehicleController final : public engine::Component {
public:
    void Start() override;
};

}  // namespace screens
