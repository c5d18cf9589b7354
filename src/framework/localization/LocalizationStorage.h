#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/sound/SoundClip.h"
#include "framework/localization/Languages.h"

namespace ZUB::Localization {

/// The clips of the current language, and those that belong to none, by their names in lower case.
class LocalizationStorage {
public:
    using Language = Languages::Language;

    virtual ~LocalizationStorage() = default;

    static SafeEvent<Language>& OnLanguageLoaded();

    /// With the language that is detected.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language lang) = 0;

    Language GetLoadedLang() const {
        return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
    }
    bool IsLanguageReady() const { return loaded_lang != Language::None; }

    std::optional<engine::SoundClip> TryGetSoundLang(std::string_view name) const;
    /// While there are no such clips at all, every name is answered with an empty clip.
    std::optional<engine::SoundClip> TryGetSoundNonLang(std::string_view name) const;
    /// The first clip of a name stays.
    void AddSound(engine::SoundClip clip, bool multilanguage);

protected:
    void SetReadyLanguage(Language lang, bool save);

    std::map<std::string, engine::SoundClip> language_sounds;
    std::map<std::string, engine::SoundClip> nonlanguage_sounds;
    Language loaded_lang = Language::None;
};

/// Takes the clips from the resources.
class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    void InitLanguage() override { InitLanguageSounds(Languages::DetectLanguage(true)); }
    void InitLanguage(Language lang) override;

private:
    void InitLanguageSounds(Language lang);
};

}  // namespace ZUB::Localization
