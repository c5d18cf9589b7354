/*
 * Turns the content of a localization file into a flat list of keys and texts, then looks texts up
 * in it. TryParse chooses a reader by format: XML and JSON entries are copied as they are, while
 * comma-separated text goes through CSVReader::Read, which cuts lines into cells and gives each a
 * type. TextOf then formats the cells of the key column and the language column back into strings.
 * Malformed content ends in an exception, a format or language that is not there in an empty
 * optional.
 */
#include "framework/localization/LocalizationText.h"

#include "engine/assets/Xml.h"

namespace ZUB::Localization {

using namespace engine;

namespace {

/// At each comma that has an even number of quotes after it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    // For `a,"b,c",d` the count starts at 2. The first comma sees 2 and cuts, the second sees 1
    // and is kept, the third sees 0 and cuts, which gives `a`, `"b,c"` and `d`.
    auto quotesLeft = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesLeft;
        if (line[i] != ',' || quotesLeft % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // What follows the last comma is a cell too, so even an empty line gives one cell and
    // `front()` is valid in Read.
    cells.push_back(line.substr(start));
    return cells;
}

// Whole numbers are tried before fractions, so "12" is held as an int and "1.5" as a float.
// Infinity and NaN stay text.
CSVReader::Cell ReadCell(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    std::string text(cell);
    std::erase(text, '\\');
    if (const auto whole = ParseNumber<int>(Trim(text))) return *whole;
    if (const auto number = ParseNumber<float>(Trim(text)); number && std::isfinite(*number)) return *number;
    return text;
}

// A row shorter than the header has no entry for its last columns, which ends here in the
// exception.
std::string TextOf(const CSVReader::Row& row, const std::string& column) {
    const auto cell = row.find(column);
    if (cell == row.end()) throw DataError("a row has no \"" + column + "\"");
    return std::string(
        Trim(std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second)));
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
    // Two-character line ends leave an empty line between them, which is skipped like any other.
    std::string unified(text);
    // Lines are cut before quotes are looked at, so a quoted cell cannot span two lines.
    std::ranges::replace(unified, '\r', '\n');
    const auto lines = Split(unified, '\n');
    const auto header = SplitCells(lines.front());

    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = SplitCells(lines[line]);
        // Tested before quotes are stripped: a line that starts with a comma is skipped, one that
        // starts with `""` is not.
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Surplus cells are dropped. Header names are used raw, with their quotes and spaces, and
        // of two equal ones the later column wins.
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
            row[std::string(header[i])] = ReadCell(cells[i]);
    }
    return rows;
}

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           const std::string& langKey) {
    LocalizationText result;
    switch (format) {
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            for (auto& entry : ReadXmlElements(content, "LocalizationText/data", "String")) {
                result.data.push_back({entry["key"], entry["text"]});
            }
            return result;
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: {
            const Document document = Document::Parse(langKey, content);
            const Value root(document);
            const Value list = root.Member("data");
            for (std::size_t i = 0; i < list.Size(); ++i) {
                const Value entry = list.Item(i);
                result.data.push_back({entry.Member("key").String(), entry.Member("text").String()});
            }
            return result;
        }
        case TextFormat::Obsolete: {
            const auto rows = CSVReader::Read(content);
            // The first data row stands for all: without a cell in the language's column, the
            // result is empty.
            if (rows.empty() || !rows.front().contains(langKey)) break;
            for (const auto& row : rows) result.data.push_back({TextOf(row, "Keys"), TextOf(row, langKey)});
            return result;
        }
        case TextFormat::none: break;
    }
    return std::nullopt;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defValue) const {
    // A linear search. An entry whose text is empty still counts as found, so the default is not
    // used for it.
    const auto entry = std::ranges::find(data, key, &LocalTextData::key);
    if (entry != data.end()) return entry->text;
    if (!defValue.empty()) return std::string(defValue);
    Log::Error(fmt::format("LocalizationManager: Text with key '{}'  does not exist .", key));
    return std::string(empty);
}

}  // namespace ZUB::Localization
