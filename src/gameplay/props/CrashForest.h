#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"

namespace gameplay {

/// A stand of trees that topples the first time the truck drives into it.
class CrashForest final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("partForest", partForest); }
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// Kinematic until then.
    std::vector<engine::Ref<engine::RigidBody>> partForest;
    bool isCrahed = false;
};

}  // namespace gameplay
