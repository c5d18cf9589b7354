#include "devtools/Components.h"

namespace devtools {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace devtools
