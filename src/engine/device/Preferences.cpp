/*
 * Preferences live in memory as one JSON record, which a single `Store` loads when it is built and
 * writes on `Save` or at its own end. Setters change the memory and mark it; getters check the
 * stored type and range before they convert. Two files take part: the current save and the one
 * before it, which stands in when the current one is missing or unreadable. `lastGood` ties them
 * together, as it is the text that becomes the previous file at the next write.
 */
#include "engine/device/Preferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Service.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = nlohmann::json;

/// The values in a file's text: one flat JSON record. Nothing for anything else.
std::optional<Values> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the next check.
    Values values = Values::parse(*text, nullptr, false);
    if (!values.is_object()) return std::nullopt;
    for (auto& value : values) {
        if (value.is_structured()) value = nullptr;  // no reader wants it, and writing it out would recurse
    }
    return values;
}

class Store {
public:
    Store() {
        if (Load(file)) {
            fileHoldsLastGood = true;
            return;
        }
        const bool recovered = Load(previous);
        // A recovered save counts as a change, so that the next `Save` writes the main file again.
        changed = recovered;
        std::error_code error;
        // With no main file, as on a first launch, there is nothing to move aside and saving stays
        // allowed.
        if (!fs::exists(file, error)) return;

        const fs::path aside = UnusedName();
        fs::rename(file, aside, error);
        // If the unreadable file cannot be moved, this store writes nothing, which keeps it from
        // being overwritten.
        mayWrite = !error;
        Log::Warning(
            fmt::format("{} is unreadable and {}; using {}", file.string(),
                        error ? "cannot be moved, so nothing will be saved" : "is kept as " + aside.string(),
                        recovered ? "the previous save" : "the defaults"));
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { Save(); }

    const Values* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &*found;
    }

    void Set(std::string_view key, Values value) {
        const Values* old = Find(key);
        // JSON numbers compare by value, so 1 equals 1.0. The type must match too: replacing 1.0
        // with 1 has to count, or `GetInt` would go on returning its fallback.
        if (old && *old == value && old->is_number_float() == value.is_number_float()) return;
        values[key] = std::move(value);
        changed = true;
    }

    void Delete(std::string_view key) { changed |= values.erase(key) > 0; }

    void DeleteAll() {
        values.clear();
        changed = true;
    }

    // Text that is not valid UTF-8 is written with replacement characters; the default handler
    // would throw.
    std::string Text() const { return values.dump(1, ' ', false, Values::error_handler_t::replace) + "\n"; }

    void Save() {
        if (!changed || !mayWrite) return;
        try {
            std::string text = Text();
            // Values set and then set back leave the file as it is: a write waits for the disk, twice, in the
            // middle of a frame.
            if (fileHoldsLastGood && text == lastGood) {
                // After a recovery the text may equal `lastGood` too, but the main file lacks it,
                // so the flag sends that case on to the write.
                changed = failing = false;
                return;
            }
            // The previous file is written first, while the main one is still untouched, so a
            // failure at either write leaves a whole save. On a first save there is no earlier
            // text to keep.
            if (!lastGood.empty()) WriteFileAtomically(previous, lastGood);
            WriteFileAtomically(file, text);
            // Updated after both writes succeed; until then `changed` stays set and the next call
            // tries again.
            lastGood = std::move(text);
            fileHoldsLastGood = true;
            changed = failing = false;
        } catch (const std::system_error& failure) {
            // Logs the first failure of a row; a later success resets the flag.
            if (!std::exchange(failing, true))
                Log::Error(fmt::format("Cannot save the game: {}", failure.what()));
        }
    }

private:
    // Touches no member unless the text parses, so the constructor can try one file after the
    // other.
    bool Load(const fs::path& path) {
        const auto text = ReadFile(path);
        auto loaded = Parse(text);
        if (!text || !loaded) return false;
        values = std::move(*loaded);
        lastGood = *text;
        return true;
    }

    fs::path UnusedName() const {
        // Counts up to the first free name: with "-1" taken, the file becomes "-2", and earlier
        // unreadable files are kept.
        for (int number = 1;; ++number) {
            fs::path name = file.parent_path() / fmt::format("preferences.unreadable-{}.json", number);
            if (std::error_code ignored; !fs::exists(name, ignored)) return name;
        }
    }

    fs::path file = Device::DataFolder() / "preferences.json";
    fs::path previous = Device::DataFolder() / "preferences.previous.json";
    Values values = Values::object();
    /// The text of the newest save that is known to be whole.
    std::string lastGood;
    /// False while the file is unreadable, and the previous save stands in for it.
    bool fileHoldsLastGood = false;
    bool changed = false;
    bool mayWrite = true;
    bool failing = false;
};

}  // namespace

bool Preferences::Has(std::string_view key) { return Service<Store>().Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) {
    const Values* value = Service<Store>().Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    // A `double` holds every `int` exactly and has room for larger stored integers, so 3000000000
    // is recognised as out of range and gives the fallback.
    const auto number = value->get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Values* value = Service<Store>().Find(key);
    if (!value || !value->is_number_float()) return fallback;
    const auto number = value->get<double>();
    // The comparison is false for NaN as well, which therefore reads as the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Values* value = Service<Store>().Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Service<Store>().Set(key, value); }
// Stored as a floating-point number: 5 is written as "5.0" and so still passes the type check of
// `GetFloat` after a reload.
void Preferences::SetFloat(std::string_view key, float value) { Service<Store>().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
    Service<Store>().Set(key, value);
}
void Preferences::Delete(std::string_view key) { Service<Store>().Delete(key); }
void Preferences::DeleteAll() { Service<Store>().DeleteAll(); }
void Preferences::Save() { Service<Store>().Save(); }
std::string Preferences::ToJson() { return Service<Store>().Text(); }

}  // namespace engine
