#include "audio/Components.h"

namespace audio {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}

}  // namespace audio
