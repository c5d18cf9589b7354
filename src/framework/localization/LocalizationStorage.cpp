/*
 * Keeps the clips of the current language apart from those that belong to none, and carries out a
 * change of language. `InitLanguage` checks the request, `InitLanguageSounds` swaps the clips, and
 * `SetReadyLanguage` then starts the text table, saves the choice and tells the listeners. Clips
 * are stored and looked up by name in lower case.
 */
#include "framework/localization/LocalizationStorage.h"

#include "engine/core/Service.h"
#include "framework/localization/LocalizationManager.h"

namespace ZUB::Localization {

using namespace engine;

namespace {

// Kept as a service and not in the storage, so listeners can register before a storage exists and
// stay registered when it is replaced.
struct LanguageEvent {
    SafeEvent<Languages::Language> loaded;
};

std::optional<SoundClip> Lookup(const std::map<std::string, SoundClip>& table, std::string_view name) {
    const auto found = table.find(ToLower(name));
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

SafeEvent<Languages::Language>& LocalizationStorage::OnLanguageLoaded() {
    return Service<LanguageEvent>().loaded;
}

std::optional<SoundClip> LocalizationStorage::TryGetSoundLang(std::string_view name) const {
    return Lookup(language_sounds, name);
}

std::optional<SoundClip> LocalizationStorage::TryGetSoundNonLang(std::string_view name) const {
    return nonlanguage_sounds.empty() ? SoundClip() : Lookup(nonlanguage_sounds, name);
}

void LocalizationStorage::AddSound(SoundClip clip, bool multilanguage) {
    // `emplace` does not overwrite: the first clip of a name stays and the second is logged.
    // "Jump" and "jump" are the same name, but each table is checked by itself, so a language's
    // clip may share its name with a common one.
    if ((multilanguage ? language_sounds : nonlanguage_sounds).emplace(ToLower(clip.Name()), clip).second)
        return;
    Utils::LogException(std::invalid_argument("that name is taken"),
                        "LocalizationManager: Can't add sound [" + clip.Name() + "]");
}

// The order matters: the language is set first, so that the later steps work with the new one, and
// the listeners come last, when the table has been requested and the choice saved.
void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    loaded_lang = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

LocalizationResources::LocalizationResources() {
    for (const SoundClip clip : SoundClip::List(nonlanguage_path)) AddSound(clip, false);
}

void LocalizationResources::InitLanguage(Language lang) {
    // Nothing is reloaded or saved, and no event is raised, for the language already in use.
    if (lang == loaded_lang) return;
    if (!Languages::IsAvailable(lang)) {
        return Log::Error("LocalizationManager: Language are not available for project " +
                          Languages::NameOf(lang));
    }
    InitLanguageSounds(lang);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
    const std::string name = Languages::NameOf(lang);
    Utils::DebugLog("LocalizationManager: Initialization localization resources for " + name);
    // Without this `AddSound` would refuse the new clips, whose names the former language has
    // taken. The common clips stay.
    language_sounds.clear();
    // The folder carries the enumerator's name, such as "French/", so the two must be renamed
    // together.
    for (const SoundClip clip : SoundClip::List(fmt::format("{}{}/", multilanguage_path, name)))
        AddSound(clip, true);
    SetReadyLanguage(lang, true);
}

}  // namespace ZUB::Localization
