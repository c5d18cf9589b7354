// A table of texts, downloaded or cached, in each format that the text loader accepts.
#include "Launch.h"
#include "engine/assets/Value.h"
#include "framework/localization/LocalizationText.h"

// The same bytes are parsed as each of the four formats in turn. An input passes when there is no
// table, or when a DataError carries a non-empty message; an exception of another type escapes and
// ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ZUB::Localization;
    const std::string_view text = fuzz::Text(data, size);
    for (const TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::JsonSeveralRoot,
                                    TextFormat::XmlSingleRoot, TextFormat::XmlSeveralRoot}) {
        try {
            const auto table = LocalizationText::TryParse(text, format, "English");
            if (!table) continue;
            for (const LocalTextData& entry : table->data) {
                const std::string found = table->Get(entry.key, "?");
                // The fallback is allowed by name because its single character may be longer than
                // a very short input.
                fuzz::Expect(found.size() <= size || found == "?", "a text comes from the table");
            }
        } catch (const engine::DataError& failure) {
            fuzz::Expect(*failure.what() != '\0', "a refused table says why");
        }
    }
    return 0;
}
