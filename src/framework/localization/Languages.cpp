/*
 * Decides which language the player gets, from the stored choice, the device's language and the
 * project's list of available ones. `DetectLanguage` does the choosing, while `SetLanguage` and
 * `GetLanguage` hand over to `LocalizationManager`, which holds the current state. A change comes
 * back to `SaveSetting` through `LocalizationStorage::SetReadyLanguage`, and `DetectLanguage`
 * finds it there at a later start.
 */
#include "framework/localization/Languages.h"

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/NextFrameCall.h"
#include "framework/settings/ZUBSettings.h"

using namespace engine;
using namespace ZUB;
using Language = Languages::Language;

namespace {

// Changing this name would lose the choices that players have already stored.
constexpr std::string_view LanguageKey = "CurrentLanguage";

}  // namespace

SafeEvent<Language>& Languages::OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }
const std::vector<Language>& Languages::available_languages() {
    return ZUBSettings::settings().available_languages;
}
bool Languages::IsAvailable(Language lang) { return std::ranges::count(available_languages(), lang) > 0; }

// Gives -1 for a language that is not in the list, and for `None` even if the list has it.
int Languages::IndexOfLocalStorage(Language lang) {
    const auto& local = ZUBSettings::settings().localized_local_storage;
    const auto found = std::ranges::find(local, lang);
    return lang == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

// Other languages come back unchanged, so for them the second check in `DetectLanguage` fails like
// the first, and the main language is used.
Language Languages::GetOverrideLanguage(Language lang) {
    if (lang == Language::Belarusian || lang == Language::Ukrainian) return Language::Russian;
    return lang == Language::Catalan ? Language::Spanish : lang;
}

// English if it is available or the list is empty, otherwise the first in the list: French for
// {French, German}. The test for an empty list also guards `front()`.
Language Languages::GetMainLanguage() {
    return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                           : available_languages().front();
}

Language Languages::GetSystemLanguage() {
    // A device language that the enum lacks, such as Kazakh, counts as English.
    const Language lang = Utils::ToEnum(GetOSLanguage(), Language::English);
    Utils::DebugLog("Device language is " + NameOf(lang));
    return lang;
}

std::string Languages::GetOSLanguage() { return Device::Language(); }

Language Languages::DetectLanguage(bool checkAvailable) {
    const Language stored{Preferences::GetInt(LanguageKey)};
    // A stored 0 is `None`, and a number without an enumerator has no name; both lead on to the
    // device's language.
    if (stored != Language::None && !NameOf(stored).empty()) return stored;

    const Language lang = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(lang)) return lang;
    // On a Ukrainian device, a project with English and Russian gets Russian, and one with English
    // and German gets English.
    return IsAvailable(GetOverrideLanguage(lang)) ? GetOverrideLanguage(lang) : GetMainLanguage();
}

void Languages::SaveSetting(Language lang) {
    Preferences::SetInt(LanguageKey, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

void Languages::SetLanguage(Language lang) {
    Utils::DebugLog("Languages: SetLanguage to " + NameOf(lang));
    LocalizationManager::SetLanguage(lang);
}

// A name that is unknown or not available is ignored without a message.
void Languages::SetLanguageByName(std::string_view name) {
    if (const auto lang = ParseEnum<Language>(name); lang && IsAvailable(*lang)) SetLanguage(*lang);
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

// Goes round the list: with {English, French, German}, German is followed by English. If the
// current language is not in the list, which includes an empty list, it stays.
Language Languages::GetNextLanguage() {
    const auto& all = available_languages();
    const auto current = std::ranges::find(all, GetLanguage());
    if (current == all.end()) return GetLanguage();
    return current + 1 == all.end() ? all.front() : current[1];
}

// A language added to the enum gets the comma, as in 1,5, unless it is listed here.
char Languages::DecimalSeparator(Language lang) {
    switch (lang) {
        case Language::None:
        case Language::Arabic:
        case Language::Chinese:
        case Language::English:
        case Language::Hebrew:
        case Language::Hindi:
        case Language::Japanese:
        case Language::Korean:
        case Language::Thai: return '.';
        default: return ',';
    }
}

// Looks at the device's language, not the one chosen in the game. It compares names because some
// of them, such as Kazakh and Bengali, have no enumerator.
bool Languages::IsMuslim() {
    constexpr std::array Names{"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                               "Turkish", "Indonesian", "Arabic", "Bengali"};
    return std::count(Names.begin(), Names.end(), GetOSLanguage()) > 0;
}
