#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value store that outlives a launch, in "preferences.json" of the data folder. A value of another
/// type reads as the default. Main thread only.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes the changes, if any, and keeps the previous file. A failure is logged, and the next save tries
    /// again. The end of a launch saves too.
    static void Save();

    /// Every value, as the file holds them.
    static std::string ToJson();
};

}  // namespace engine
