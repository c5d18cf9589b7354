/*
 * Follows a text from its table to GetString: a language is chosen, its table is read from
 * resources, a cache file or a server, parsed in the format the project sets, and swapped in. When
 * a switch finds no usable table, the one in use stays. The tests with a server share a fixture
 * that writes the project settings before Start, since they decide where tables come from.
 */
#include "engine/assets/Resources.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::Localization;
using Language = Languages::Language;
using testing::ElementsAre;

namespace {

using Localizing = FrameworkTest;

// The greeting is put into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Table(std::string_view greeting) {
    return fmt::format(R"({{"data": [{{"key": "hello", "text": "{}"}}]}})", greeting);
}

std::string Greeting() { return LocalizationManager::GetString("hello"); }

std::vector<std::string> Entries(std::string_view content, TextFormat format) {
    std::vector<std::string> entries;
    // An empty result makes value() throw std::bad_optional_access, while a DataError from the
    // parser passes through to the caller.
    const auto table = LocalizationText::TryParse(content, format, "English").value();
    for (const auto& entry : table.data) entries.push_back(entry.key + "=" + entry.text);
    return entries;
}

TEST_F(Localizing, TheStoredLanguageWinsThenTheDevicesOrItsNeighbourThenTheMainOne) {
    struct Case {
        std::string device;
        int stored;
        Language expected;
    };
    // A stored 0 counts as no choice. 30 and 15 give Russian and German and beat the device, while
    // 999 and -4 match no language, so the device's Russian counts. Ukrainian falls to its
    // neighbour Russian, Catalan and Martian to English.
    for (const Case& test :
         {Case{"Russian", 0, Language::Russian}, Case{"Ukrainian", 0, Language::Russian},
          Case{"Catalan", 0, Language::English}, Case{"Martian", 0, Language::English},
          Case{"English", 30, Language::Russian}, Case{"English", 15, Language::German},
          Case{"Russian", 999, Language::Russian}, Case{"Russian", -4, Language::Russian}}) {
        options.language = test.device;
        Launch();
        Preferences::SetInt("CurrentLanguage", test.stored);
        Start();
        EXPECT_EQ(Languages::GetLanguage(), test.expected) << test.device << " " << test.stored;
        EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), static_cast<int>(test.expected));
        // German expects Play as well: its table cannot be read, so the English texts serve.
        EXPECT_EQ(LocalizationManager::GetString("play_btn") == "Play", test.expected != Language::Russian);
        EXPECT_EQ(TakeErrors("could not read resources LanguageText/Textgerman"),
                  test.expected == Language::German)
            << "no German table is shipped";
    }
}

TEST_F(Localizing, ASwitchHasTextsAndVoicesReadyWhenItIsAnnounced) {
    Start();
    const SoundClip english = LocalizationManager::GetSound("7VQ-100");
    // Texts and sounds must both be Russian already when a listener runs. The sound key is in
    // lower case this time, as case does not matter for sounds.
    Languages::OnLangChange().Add([&](Language) {
        notes.push_back(Languages::NameOf(LocalizationManager::loaded_text_lang()));
        EXPECT_NE(LocalizationManager::GetSound("7vq-100"), english);
    });
    // English is current and French is not available, so neither is announced.
    for (const Language lang : {Language::English, Language::French, Language::Russian})
        Languages::SetLanguage(lang);
    EXPECT_THAT(notes, ElementsAre("Russian"));
    EXPECT_EQ(TakeErrors("Language are not available for project French"), 1);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English);

    EXPECT_TRUE(LocalizationManager::GetSound("horn"));
    EXPECT_FALSE(LocalizationManager::GetSound("hush"));
    EXPECT_EQ(TakeErrors("LocalizationManager: Sound [hush] not found!"), 1);
}

TEST_F(Localizing, AMissingKeyGivesItsDefaultAndABrokenTableLeavesTheOldOne) {
    WriteResource("LanguageText/Textenglish.json", Table("Hello"));
    // An entry without its text makes the whole table unusable.
    WriteResource("LanguageText/Textrussian.json", R"({"data": [{"key": "hello"}]})");
    Start();
    // Text keys, unlike sound keys, are matched by case, so hello does not answer to Hello.
    EXPECT_EQ(LocalizationManager::GetString("Hello"), "####");
    EXPECT_EQ(LocalizationManager::GetString("bye", "Bye"), "Bye");
    // An empty default counts as none and gives the placeholder.
    EXPECT_EQ(LocalizationManager::GetString("bye", ""), "####");
    EXPECT_EQ(TakeErrors("Text with key 'bye'  does not exist ."), 1);

    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(TakeErrors("could not read resources LanguageText/Textrussian"), 1);
    EXPECT_EQ(Logged("Text file for Russian not found !"), 1);
}

TEST_F(Localizing, AMissingTableIsLoggedAndLeavesTheOldOne) {
    // The prefix is joined with the language name in lower case, so Russian is sought at
    // Texts/Tablerussian.
    WriteResource(
        "settings/ProjectSettings.json",
        R"({"locale_text_format": "JsonSingleRoot", "localized_text_path": {"prefix": "Texts/Table"}})");
    WriteResource("Texts/Tableenglish.json", Table("Hello"));
    Start();
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(TakeErrors("LoadableLangText: could not read resources Texts/Tablerussian\n"), 1);
    EXPECT_EQ(Logged("Text file for Russian not found !"), 1);
}

TEST_F(Localizing, TheShippedTablesHaveTheSameKeysOnceEach) {
    Start();
    const auto keys = [](Language lang) {
        Languages::SetLanguage(lang);
        std::vector<std::string> found;
        for (const auto& entry : LocalizationManager::localization_text().value().data)
            found.push_back(entry.key);
        // Sorting makes the order of entries irrelevant and puts duplicates side by side. As both
        // lists must be equal, looking for repeats in the English one covers the Russian one too.
        std::ranges::sort(found);
        return found;
    };
    const auto english = keys(Language::English);
    EXPECT_EQ(keys(Language::Russian), english);
    EXPECT_EQ(std::ranges::adjacent_find(english), english.end());
}

TEST(TextFormats, XmlAndCommaSeparatedTextAreRead) {
    EXPECT_THAT(
        Entries(R"(<LocalizationText><data><String key="a" text="1 &amp; 2"/><String key="b" text="Б"/>
                           </data></LocalizationText>)",
                TextFormat::XmlSingleRoot),
        ElementsAre("a=1 & 2", "b=Б"));
    // The column is chosen by its heading, and a surplus field is ignored. Numbers are normalised,
    // 007 to 7 and 1.50 to 1.5; quotes keep a comma inside a field; the backslash and the leading
    // space are dropped; the row without a key is skipped. Four forms of line end are mixed here.
    EXPECT_THAT(
        Entries(
            "Keys,Russian,English\r\n007,-,\"one, two\"\n\r,skipped,row\rb,-, back\\slash \nc,-,1.50,extra",
            TextFormat::Obsolete),
        ElementsAre("7=one, two", "b=backslash", "c=1.5"));

    const std::string commas(500'000, ',');
    // Compared inside EXPECT_TRUE so that a failure does not print half a million commas.
    EXPECT_TRUE(Entries("Keys,English\nlong,\"" + commas + "\"", TextFormat::Obsolete).at(0) ==
                "long=" + commas);
}

TEST(TextFormats, MalformedContentIsRefused) {
    // In this format a missing language column or empty content gives an empty result, while a row
    // that is too short throws, as the last case below shows.
    EXPECT_FALSE(LocalizationText::TryParse("Keys,German\na,b", TextFormat::Obsolete, "English"));
    EXPECT_FALSE(LocalizationText::TryParse("", TextFormat::Obsolete, "English"));
    const std::vector<std::pair<const char*, TextFormat>> malformed{
        {"", TextFormat::JsonSingleRoot},
        {"[]", TextFormat::JsonSingleRoot},
        {R"({"data": 3})", TextFormat::JsonSeveralRoot},
        {"<LocalizationText><data>", TextFormat::XmlSingleRoot},
        {"<Other/>", TextFormat::XmlSeveralRoot},
        {"Keys,English\na,b\nshort", TextFormat::Obsolete}};
    for (const auto& [content, format] : malformed)
        EXPECT_THROW(Entries(content, format), DataError) << content;
}

// Serves two tables from a local server and makes the project fetch its texts there. Members are
// set up in order of declaration, and the order matters: the certificate's path lies in the
// folder, and the server is given that path.
class DownloadedTexts : public FrameworkTest {
protected:
    DownloadedTexts() {
        options.trustedCertificates = certificate;
        server.Answer("/game/LanguageText/Textenglish.json", Table("Hello"));
        server.Answer("/game/LanguageText/Textrussian.json", Table("Привет"));
        Configure("");
    }

    // Takes quoted names separated by commas, such as "English", for the languages to read from
    // resources instead of the server. With an empty list both languages are fetched.
    void Configure(std::string_view localLanguages) {
        WriteResource("settings/ProjectSettings.json", fmt::format(R"({{
            "locale_text_format": "JsonSingleRoot", "localized_text_path": {{"prefix": "main"}},
            "global_bundle_storage_path": "{}/game/LanguageText/Text", "localized_local_storage": [{}]}})",
                                                                   server.Url(), localLanguages));
    }

    // The version is part of the name, so 99.0 gives Textenglish99.0.t, and a table cached under
    // another version is not found.
    std::filesystem::path Cache(const std::string& language) const {
        return options.cacheFolder / "CachedText" / ("Text" + language + game->version + ".t");
    }

    TemporaryFolder secrets;
    std::filesystem::path certificate = secrets.Path() / "certificate.pem";
    LoopbackServer server{certificate};
};

TEST_F(DownloadedTexts, AreFetchedOncePerVersionAndThenReadFromTheCache) {
    Start();
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(ReadFile(Cache("english")), Table("Hello"));

    // The new table goes unseen while the version is the same, and the number of requests stays 1.
    server.Answer("/game/LanguageText/Textenglish.json", Table("Hi"));
    Start();
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(server.Requests().size(), 1);

    game->version = "99.0";
    Start();
    EXPECT_EQ(Greeting(), "Hi");
}

TEST_F(DownloadedTexts, ReplaceABrokenCache) {
    // Cut off in the middle so that parsing fails; the table is then fetched and written over it.
    WriteFileAtomically(Cache("english"), "{\"data\": [");
    Start();
    EXPECT_EQ(TakeErrors("LoadableLangText: Read cache error:"), 1);
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(ReadFile(Cache("english")), Table("Hello"));
}

TEST_F(DownloadedTexts, AreUsedEvenIfTheyCannotBeCached) {
    // A file where the folder should be makes the write fail after the table has been fetched.
    WriteFileAtomically(options.cacheFolder / "CachedText", "a file in the folder's place");
    Start();
    EXPECT_EQ(TakeErrors("LoadableLangText: Write cache error:"), 1);
    EXPECT_EQ(Greeting(), "Hello");
}

TEST_F(DownloadedTexts, FallBackToTheMainLanguageAndCacheNothingBad) {
    options.language = "Russian";
    // Status 200 comes with content that is no table, status 500 with a good table that must be
    // ignored because of the status.
    for (const int status : {200, 500}) {
        server.Answer("/game/LanguageText/Textrussian.json", status == 200 ? "<html>" : Table("Привет"),
                      status);
        Start();
        EXPECT_EQ(Greeting(), "Hello");
        EXPECT_FALSE(std::filesystem::exists(Cache("russian")));
    }
    EXPECT_EQ(TakeErrors("LoadableLangText"), 1);
    EXPECT_EQ(Logged("Text file for Russian not found !"), 2);
}

TEST_F(DownloadedTexts, AreNotTakenFromAnUntrustedServer) {
    // Without the certificate the connection fails and there is no table at all, yet the start
    // must still reach the main menu.
    options.trustedCertificates.clear();
    Start();
    EXPECT_TRUE(Loader::IsSceneActive("MainMenu"));
    EXPECT_FALSE(LocalizationManager::localization_text());
}

TEST_F(DownloadedTexts, ALateTableDoesNotReplaceThatOfTheLanguageChosenSince) {
    Configure(R"("English")");
    WriteResource("LanguageText/Textenglish.json", Table("Local"));
    Start();
    EXPECT_TRUE(server.Requests().empty());

    Languages::SetLanguage(Language::Russian);
    // English is chosen again before the Russian table has come; the scene change below leaves
    // time for it to arrive.
    Languages::SetLanguage(Language::English);
    GoTo("Garage");
    EXPECT_EQ(Greeting(), "Local");
    // No wait is needed this time, as the table fetched earlier is at hand.
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(Greeting(), "Привет");
}

}  // namespace
