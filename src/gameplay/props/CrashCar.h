#pragma once

#include <array>

#include "engine/scene/Template.h"

namespace gameplay {

/// A parked car that the truck dents with one hard hit and wrecks with the next.
class CrashCar final : public engine::Component {
public:
    /// Raised with the car's object at each of the two steps.
    static engine::Event<engine::Object&>& crashCar();

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Makes it whole again.
    void Init() { Show(Intact); }

private:
    enum Damage : std::uint8_t { Intact, Dented, Wrecked };

    void Show(Damage state);
    void Suffer(Damage state);

    /// One view for each state of damage.
    std::array<engine::Ref<engine::Object>, 3> arrayCar;
    engine::Template explosion;
    Damage crash = Intact;
    /// The copy of `explosion`.
    engine::Ref<engine::Object> ob;
    /// For each step.
    int countPoints = 1;
};

}  // namespace gameplay
