#include "weather/Components.h"

namespace weather {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace weather
