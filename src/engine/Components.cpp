#include "engine/Components.h"

namespace engine {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace engine
