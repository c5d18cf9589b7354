#include "ads/Components.h"

namespace ads {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace ads
