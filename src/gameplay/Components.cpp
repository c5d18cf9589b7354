#include "gameplay/Components.h"

namespace gameplay {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace gameplay
