#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log: standard error, unless the launch options name another sink. Safe from any thread.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    /// Raised for the lines written on the main thread.
    static Event<LogLevel, std::string_view>& OnMessage();
};

/// Logs a failure that came out of game code. Broken game data (`DataError`) also ends the launch.
void ReportFailure(const std::exception& failure);

/// Calls into game code, whose failure must not take the frame with it. False when it threw.
template <class F>
bool Guarded(F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        return false;
    }
}

}  // namespace engine
