#include "framework/Components.h"

namespace framework {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace framework
