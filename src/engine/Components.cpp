#include "engine/Components.h"

#include "engine/animation/Animator.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator");
}

}  // namespace engine
