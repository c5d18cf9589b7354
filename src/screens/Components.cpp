#include "screens/Components.h"

namespace screens {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace screens
