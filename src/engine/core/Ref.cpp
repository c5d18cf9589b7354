/*
 * Reports a followed empty handle by the handle's own type, such as Ref<engine::Tracked>.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {

void ThrowMissingReference(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " is empty: its target was never set or has been destroyed");
}

}  // namespace engine
