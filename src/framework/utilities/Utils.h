#pragma once

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/Value.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace ZUB {

/// A caught failure with the place that caught it.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);
};

/// The editor's own preferences. No editor stores any here, so these answer with the default.
struct GetEditorPrefs {
    static bool Bool(std::string_view /*key*/, bool defValue) { return defValue; }
    static int Int(std::string_view /*key*/, int defValue) { return defValue; }
};

namespace Utils {

void LogException(const std::exception& e, std::string_view prefix = {});

/// Logs what `call` throws, with the place, and answers false, so that the work can go on. Only a scene or a
/// template that cannot be built still ends the launch.
template <class F>
bool Try(std::string_view prefix, F&& call) {
    try {
        call();
        return true;
    } catch (const engine::BuildError& failure) {
        engine::ReportFailure(failure);
    } catch (const std::exception& failure) {
        LogException(failure, prefix);
    }
    return false;
}

/// Calls each handler in a guard of its own: one that fails is logged, and the others are still called.
template <class... Args, class... Given>
void InvokeEach(std::string_view prefix, const engine::Event<Args...>& event, Given&&... args) {
    event.ForEach([&](const engine::Delegate<Args...>& handler) { Try(prefix, [&] { handler(args...); }); });
}

bool isEditor();
/// Logs the line in debug builds, which here means the editor.
void DebugLog(std::string_view message);
engine::Platform GetTargetPlatform();

std::string Md5Sum(std::string_view strToEncrypt);

void SetCurrentTimeToPref(std::string_view prefKey);
/// `defVal` when the stored time is missing or unreadable.
bool HasTimePassed(std::string_view prefKey, std::chrono::seconds delay, bool defVal = true);
bool HasTimePassed(std::string_view prefKey, int days, bool defVal = true);

/// The rate that covers the distance in `duration`; 0 for no duration.
template <class T>
float CalcMultiplier(const T& current, const T& target, float duration) {
    return duration == 0 ? 0 : engine::Length(target - current) / duration;
}

/// By name in any case, or by number.
template <class T>
T ToEnum(std::string_view value, T defaultValue) {
    value = engine::Trim(value);
    if (const auto number = engine::ParseNumber<int>(value)) return static_cast<T>(*number);
    for (std::size_t i = 0; i < engine::EnumNames<T>.size() && !value.empty(); ++i) {
        if (engine::EqualsIgnoringCase(engine::EnumNames<T>[i], value)) return static_cast<T>(i);
    }
    return defaultValue;
}

template <class E>
void Add(std::set<std::string, std::less<>>& list, E value) {
    list.emplace(engine::EnumName(value));
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
}

template <class T>
void ShuffleThis(std::vector<T>& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[n - 1], list[engine::Random::Range(0, n)]);
}

template <class T>
std::string ConvertToString(const std::vector<T>& arr) {
    std::string text = fmt::format("Length = {}\n", arr.size());
    for (std::size_t i = 0; i < arr.size(); ++i) text += fmt::format("{}:\t{}\n", i, arr[i]);
    return text;
}

/// A settings record with its defaults, for when the resources have none.
template <class T>
T CreateScriptableAsset() {
    return T{};
}

}  // namespace Utils
}  // namespace ZUB
