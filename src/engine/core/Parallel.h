#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work` with each number below `count`, on this thread and on up to `threads` - 1 more, and returns
/// when all are done. An exception thrown by any call is thrown here once the others have finished; the
/// numbers not yet begun are then left out.
void InParallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work);

}  // namespace engine
