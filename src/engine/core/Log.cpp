#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/assets/Value.h"
#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

struct Listeners {
    Event<LogLevel, std::string_view> onMessage;
};

void WriteToStandardError(LogLevel level, std::string_view message) {
    std::fputs(fmt::format("[{}] {}\n", ToLower(EnumName(level)), message).c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Application* application = Application::Running();
    if (application && application->options.log) {
        const std::scoped_lock lock(application->logging);
        application->options.log(level, message);
    } else {
        WriteToStandardError(level, message);
    }
    if (!application || !application->OnMainThread()) return;
    if (const auto* listeners = FindService<Listeners>()) listeners->onMessage.Invoke(level, message);
}

Event<LogLevel, std::string_view>& Log::OnMessage() { return Service<Listeners>().onMessage; }

void ReportFailure(const std::exception& failure) {
    if (dynamic_cast<const DataError*>(&failure)) {
        Log::Error(failure.what());
        Application::Current().Quit(1);
    } else {
        Log::Error(fmt::format("{}: {}", TypeName(typeid(failure)), failure.what()));
    }
}

}  // namespace engine
