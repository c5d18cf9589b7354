#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/localization/LocalizationStorage.h"
#include "framework/localization/LocalizationText.h"

namespace ZUB {

/// The current language, with its texts and clips.
class LocalizationManager {
public:
    using Language = Languages::Language;

    /// `None` detects the language.
    static void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage, Language target);
    static Localization::LocalizationStorage* storage();

    static void SetLanguage(Language lang);
    static Language GetLanguage();
    /// It does not wait for a text table that has to be downloaded.
    static SafeEvent<Language>& OnLanguageLoaded() {
        return Localization::LocalizationStorage::OnLanguageLoaded();
    }

    static std::string GetString(std::string_view key,
                                 std::string_view defValue = Localization::LocalizationText::empty);
    /// The current language's clip of that name, or else the one that belongs to none.
    static engine::SoundClip GetSound(std::string_view name);
    static void AddSound(engine::SoundClip clip, bool multilanguage);

    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(std::optional<Localization::LocalizationText> result, Language lang);
    static const std::optional<Localization::LocalizationText>& localization_text();
    static Language loaded_text_lang();
    static std::string FileExtension(Localization::TextFormat format);
};

struct InitLocalization {
    static void Init();
};

}  // namespace ZUB
