/*
 * Gives the rest of the game one static way to the current language, its strings and its clips.
 * `Initialize` has to come first: it installs the storage, which picks a language, loads its clips
 * and calls back into `InitLanguageText`. That starts a `LoadableLangText`, whose result arrives
 * in `ResultLoadTextHandler` and becomes the table that `GetString` reads. Language and table
 * change separately, so for a while the table may belong to another language or be absent.
 */
#include "framework/localization/LocalizationManager.h"

#include "framework/localization/LoadableLangText.h"
#include "framework/services/AwakeStatic.h"
#include "framework/settings/ZUBSettings.h"

namespace ZUB {

using namespace engine;
using namespace Localization;
using Language = Languages::Language;

namespace {

constexpr std::string_view log_prefix = "LocalizationManager: ";
constexpr std::string_view earlyTryMessage =
    "Resources are still being analyzed. Everything should be ready during the transition from the "
    "initialization scene.";

// `storage` is null until `Initialize`, and `text` is empty until the first table has arrived. A
// table stays until another replaces it.
struct Localized {
    std::unique_ptr<LocalizationStorage> storage;
    std::optional<LocalizationText> text;
};

void LogEarly(std::string_view attempt, std::string_view name) {
    Log::Error(fmt::format("{}You try to {} [{}] early. {}", log_prefix, attempt, name, earlyTryMessage));
}

}  // namespace

void InitLocalization::Init() {
    AwakeStatic::Done("InitLocalization");
    // Making the storage already loads the clips that belong to no language, before a language is
    // chosen.
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
}

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage, Language target) {
    // The storage is installed before its language is set, because code reached from
    // `InitLanguage` asks for it again through `storage()`, for example in `GetLanguage`.
    auto& installed = Service<Localized>().storage = std::move(storage);
    if (target == Language::None) {
        installed->InitLanguage();
    } else {
        installed->InitLanguage(target);
    }
}

LocalizationStorage* LocalizationManager::storage() { return Service<Localized>().storage.get(); }
const std::optional<LocalizationText>& LocalizationManager::localization_text() {
    return Service<Localized>().text;
}
Language LocalizationManager::loaded_text_lang() {
    return localization_text() ? localization_text()->loaded_lang : Language::None;
}
// Before there is a storage, the answer is detected anew at each call and may be a language the
// project does not offer.
Language LocalizationManager::GetLanguage() {
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

// A call that comes too early is logged and not remembered for later.
void LocalizationManager::SetLanguage(Language lang) {
    if (!storage()) return LogEarly("set the language", Languages::NameOf(lang));
    storage()->InitLanguage(lang);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (const auto& table = localization_text()) return table->Get(key, defValue);
    // With the format `none` no table is ever loaded, so the default is the expected answer and no
    // error is logged.
    if (ZUBSettings::settings().locale_text_format != TextFormat::none) LogEarly("get the string", key);
    return std::string(defValue);
}

// The language's own clip hides a common one of the same name.
SoundClip LocalizationManager::GetSound(std::string_view name) {
    if (!storage()) {
        LogEarly("get the AudioClip", name);
        return {};
    }
    if (const auto clip = storage()->TryGetSoundLang(name)) return *clip;
    if (const auto clip = storage()->TryGetSoundNonLang(name)) return *clip;
    Log::Error(fmt::format("{}Sound [{}] not found!", log_prefix, name));
    return {};
}

void LocalizationManager::AddSound(SoundClip clip, bool multilanguage) {
    // The null clip is turned away first, because the next check already reads the clip's name.
    if (!clip) return Log::Error("LocalizationManager: You try to add the NULL AudioClip");
    if (!storage()) return LogEarly("add the AudioClip", clip.Name());
    storage()->AddSound(clip, multilanguage);
}

void LocalizationManager::InitLanguageText(Language lang) {
    const ZUBSettingsData& settings = ZUBSettings::settings();
    // Asking again for the language of the present table costs nothing. That table may be the main
    // language's, put in for one that failed, and then the failed one is tried again.
    if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                       &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

// Say the player goes from French to German. If the German table is in place when the French one
// arrives, the French one is dropped. If it is not, the French one is used until the German one
// replaces it.
void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang) {
    // A download may end after the player has gone on to another language, whose table then stays.
    if (lang != GetLanguage() && loaded_text_lang() == GetLanguage()) return;
    if (result) {
        // `loaded_text_lang` reads this mark, and both the check above and the one in
        // `InitLanguageText` depend on it.
        result->loaded_lang = lang;
        Service<Localized>().text = std::move(result);
        return;
    }
    // A missing table is replaced by the main language's, which is stored under its own language.
    // If the main table itself is missing, the test stops the load from starting itself again
    // without end.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    Log::Warning(fmt::format("{}Text file for {} not found !", log_prefix, Languages::NameOf(lang)));
}

// The result is appended to a resource name or a web location, so formats without a known ending
// give an empty string.
std::string LocalizationManager::FileExtension(TextFormat format) {
    if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot ? ".xml" : "";
}

}  // namespace ZUB
