#include "engine/core/Log.h"

#include <cstdio>
#include <optional>
#include <string>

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

/// The bytes of the control character at `at`, or 0: any but the line break and the tab, which the game's own
/// lines use, and those from U+0080 to U+009F, two bytes in UTF-8.
std::size_t ControlAt(std::string_view text, std::size_t at) {
    constexpr unsigned char Space = 0x20;
    constexpr unsigned char Delete = 0x7f;
    constexpr unsigned char WideLead = 0xc2;
    constexpr unsigned char WideFirst = 0x80;
    constexpr unsigned char WideLast = 0x9f;
    const auto c = static_cast<unsigned char>(text[at]);
    if ((c < Space && c != '\n' && c != '\t') || c == Delete) return 1;
    if (c != WideLead || at + 1 == text.size()) return 0;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    return next >= WideFirst && next <= WideLast ? 2 : 0;
}

/// Text from outside (a store page, a service's answer) must not drive the terminal that shows the log, so
/// its control characters are written out, ESC as \x1b and U+009B as \u009b. Nothing when there are none.
std::optional<std::string> EscapeControls(std::string_view text) {
    std::optional<std::string> escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t control = ControlAt(text, i);
        if (control == 0) {
            if (escaped) *escaped += text[i];
            continue;
        }
        if (!escaped) escaped.emplace(text.substr(0, i));
        const auto last = static_cast<unsigned char>(text[i + control - 1]);
        *escaped += control == 1 ? fmt::format("\\x{:02x}", last) : fmt::format("\\u{:04x}", last);
        i += control - 1;
    }
    return escaped;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::optional<std::string> escaped = EscapeControls(message);
    if (escaped) message = *escaped;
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
