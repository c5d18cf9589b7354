#pragma once

#include "engine/scene/Component.h"

namespace gameplay {

/// A wooden piece that gives way after the truck has stood on it for three seconds. Its children are the
/// colliders that vanish.
class WoodDestroy final : public engine::Component {
public:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    engine::Routine CountContact();
    void Break();

    engine::RoutineHandle mycor;
};

}  // namespace gameplay
