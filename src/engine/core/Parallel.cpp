/*
 * Spreads numbered calls over the calling thread and temporary helpers, which draw indices from
 * one shared counter, so a slow call holds up only its own thread. The first exception is kept and
 * rethrown at the end.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace engine {

void InParallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failing;
    std::exception_ptr failure;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
                // Later draws get `count` or more and end their loops; calls already running
                // finish.
                next = count;
            }
        }
    };
    {
        // Leaving this block joins the helpers, so `failure` can then be read without the lock.
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t i = 1; i < std::min(threads, count); ++i) helpers.emplace_back(takeTurns);
        } catch (const std::system_error& error) {
            // Those that did start, and this thread, do it all.
            Log::Warning(fmt::format("cannot start a thread: {}", error.what()));
        }
        takeTurns();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
