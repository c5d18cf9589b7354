#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"

namespace gameplay {

/// A crate that breaks into loose pieces when it is hit hard by anything but its own kind.
class BoxCrush final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Crash();

private:
    void ReleasePieces();
    void SetLayers(int layer);

    /// The loose pieces.
    std::vector<engine::Ref<engine::RigidBody>> arrayElementsBoxRig;
    /// What stops being in the truck's way soon after the break.
    std::vector<engine::Ref<engine::Object>> arrayObject;
    /// Armed, and still whole.
    bool crash = false;
    int countPoints = 5;
    /// For the template to change its look at the moment of the break.
    engine::Event<> onCrash;
};

}  // namespace gameplay
