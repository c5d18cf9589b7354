#include "navigation/Components.h"

namespace navigation {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace navigation
