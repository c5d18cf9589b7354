#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/services/SafeEvent.h"

/// Which languages there are, and which one the player gets.
struct Languages {
    /// The numbers are stored in the preferences.
    enum class Language {
        None = 0,
        Arabic = 1,
        Belarusian = 3,
        Catalan = 5,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Hebrew = 17,
        Indonesian = 20,
        Italian = 21,
        Japanese = 22,
        Korean = 23,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        Spanish = 34,
        Swedish = 35,
        Thai = 36,
        Turkish = 37,
        Ukrainian = 38,
        Vietnamese = 39,
        Hindi = 50,
    };

    static ZUB::SafeEvent<Language>& OnLangChange();

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
    static int IndexOfLocalStorage(Language lang);

    /// The language that speakers of `lang` are likely to know too.
    static Language GetOverrideLanguage(Language lang);
    static Language GetMainLanguage();
    static Language GetSystemLanguage();
    static std::string GetOSLanguage();
    /// The stored choice, or else the device's language.
    static Language DetectLanguage(bool checkAvailable);
    static void SaveSetting(Language lang);

    static void SetLanguage(Language lang);
    static void SetLanguageByName(std::string_view name);
    static Language GetLanguage();
    static std::string GetLanguageName() { return NameOf(GetLanguage()); }
    static Language GetNextLanguage();
    static bool IsMuslim();
    /// What the language writes between the whole part of a number and its fraction.
    static char DecimalSeparator(Language lang);

    static std::string NameOf(Language lang) { return std::string(engine::EnumName(lang)); }
};
