#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/localization/Languages.h"

namespace ZUB::Localization {

enum class TextFormat : std::uint8_t {
    none,
    JsonSingleRoot,
    XmlSingleRoot,
    Obsolete,
    JsonSeveralRoot,
    XmlSeveralRoot
};

struct LocalTextData {
    std::string key;
    std::string text;
};

/// The texts of one language.
struct LocalizationText {
    static constexpr std::string_view empty = "####";

    /// `langKey` is the column to take from comma-separated text. Throws `engine::DataError` for malformed
    /// content.
    static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                    const std::string& langKey);

    /// The first entry of that key. Without one, the default, or an error if that is empty too.
    std::string Get(std::string_view key, std::string_view defValue) const;

    std::vector<LocalTextData> data;
    Languages::Language loaded_lang = Languages::Language::None;
};

/// Comma-separated text with a header line.
struct CSVReader {
    using Cell = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Cell>;

    static std::vector<Row> Read(std::string_view text);
};

}  // namespace ZUB::Localization
