#include "progress/Components.h"

namespace progress {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace progress
