#pragma once

#include <array>

#include "engine/graphics/Renderer.h"

namespace screens {

/// A level's button in the world, from before the map had icons.
class ButtonLevel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows that many stars. -1 greys it and takes its collider away, except on the first level.
    void InitBtn(int value) const;

    int Number = 0;

private:
    std::array<engine::Ref<engine::Object>, 3> stars;
    engine::Ref<engine::Colored> text;
};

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
