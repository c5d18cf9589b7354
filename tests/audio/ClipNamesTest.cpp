/*
 * Collects the names of sound clips from C++ sources and JSON data by pattern matching, then
 * checks that each one can be loaded in English and Russian. ClipsNamedBelow walks a folder and
 * hands each file, by its extension, to the code scanner or the data scanner; both recognise a
 * sound by SoundWord. The code scanner works on plain text with a few bracket and string helpers
 * and does not parse C++. The first test checks both scanners on small samples, the second runs
 * them over the game's resources and sources.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/sound/SoundClip.h"
#include "framework/localization/LocalizationManager.h"
#include "support/GameTest.h"

namespace audio {
namespace {

namespace fs = std::filesystem;

/// A word that marks a name, call or field as one of a sound.
const std::string SoundWord = "(?:[sS]ound|[mM]usic|[mM]otor|[cC]lip|[vV]oice)";

// A file that cannot be opened gives an empty string, not an error. The temporary stream lives
// until the end of its statement, so its buffer is still valid while it is copied.
std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// From the opening bracket at `open` to its partner, strings skipped.
std::string_view Bracketed(std::string_view text, std::size_t open) {
    // Returns what lies between the brackets, without them, as a view into the caller's text,
    // which has to outlive it. Round and curly brackets share one count and are not matched by
    // kind; square ones are ignored. From the bracket in `f(g("x)"), 1)` the result is `g("x)"),
    // 1`. An unclosed bracket gives an empty view, and so does an `open` past the end, which lets
    // callers pass on a failed find.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                inString = false;
        } else if (text[i] == '"') {
            inString = true;
        } else if (text[i] == '(' || text[i] == '{') {
            ++depth;
        } else if ((text[i] == ')' || text[i] == '}') && --depth == 0) {
            return text.substr(open + 1, i - open - 1);
        }
    }
    return {};
}

/// The string literals in the text, format strings and the bodies of lambdas aside.
void AddLiterals(std::string_view text, std::set<std::string>& names) {
    // Group 1 is the text between the quotes, with escapes left as they are written. Being static,
    // the pattern is compiled once.
    static const std::regex Literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::string copy(text);
    // Empties each pair of braces but keeps the braces, and goes on behind the opening one.
    // `"7vq-111", [this] { objPibbet.Loop("idle_g"); }` becomes `"7vq-111", [this] {}`, so the
    // animation's name is not taken for a clip. A placeholder inside a string keeps its braces as
    // well, and the check for format strings below relies on that.
    for (std::size_t open = copy.find('{'); open != std::string::npos; open = copy.find('{', open + 1))
        copy.erase(open + 1, Bracketed(copy, open).size());
    for (std::sregex_iterator match(copy.begin(), copy.end(), Literal), end; match != end; ++match) {
        if (match->str(1).find('{') == std::string::npos) names.insert(match->str(1));
    }
}

/// The parts of a list split at the commas outside brackets and strings.
std::vector<std::string_view> Elements(std::string_view list) {
    // `"3", Color::Bytes(255, 0, 0), "pip2"` gives three parts, since the commas of the inner call
    // lie at depth 1. Blanks stay in the parts, an empty list gives one empty part, and a trailing
    // comma adds a last part without content.
    std::vector<std::string_view> parts;
    int depth = 0;
    bool inString = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if (c == ')' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(list.substr(from, i - from));
            from = i + 1;
        }
    }
    parts.push_back(list.substr(from));
    return parts;
}

/// What code names as a clip: any string given to a call of a sound function or of a helper that hands one
/// on (PlaySound, PlayMusic, PlayPropSound, StartMotor, Say, Explain), even through a condition; a string
/// that sets a name of a sound, music, motor, clip or voice; the sound column of a table whose rows have
/// one; and every voice line.
std::set<std::string> ClipsInCode(const std::string& code) {
    std::set<std::string> names;
    // Log lines that name a clip are not calls that play one.
    const std::regex call("\\b(?!Log)(?:\\w*" + SoundWord + "\\w*|Say|Explain)\\s*\\(");
    for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match) {
        // The pattern ends with the opening bracket, so the last character of the match is where
        // Bracketed has to start.
        const auto open = static_cast<std::size_t>(match->position() + match->length() - 1);
        AddLiterals(Bracketed(code, open), names);
    }
    const std::regex setting("\\b(\\w*" + SoundWord + "\\w*)\\s*(?:=|\\{)\\s*\"([^\"]+)\"");
    // A name that ends this way holds a piece of a path, such as name_nonlanguage_sounds_folder,
    // and its value is no clip.
    const std::regex partOfAName("(?:folder|prefix|path)$", std::regex::icase);
    for (std::sregex_iterator match(code.begin(), code.end(), setting), end; match != end; ++match) {
        if (!std::regex_search(match->str(1), partOfAName)) names.insert(match->str(2));
    }

    // Matches a struct whose body has no closing brace inside, so one with member functions or
    // braced defaults is passed over.
    const std::regex row("\\bstruct (\\w+) \\{([^}]*)\\};");
    for (std::sregex_iterator match(code.begin(), code.end(), row), end; match != end; ++match) {
        const std::regex member("(\\w+);");
        const std::string fields = match->str(2);
        // Counts the members up to the one whose name has the sound word. For `text; color;
        // sound;` that is column 2; if several names match, the last one counts.
        std::size_t column = 0;
        std::optional<std::size_t> soundColumn;
        for (std::sregex_iterator field(fields.begin(), fields.end(), member); field != end;
             ++field, ++column) {
            if (std::regex_search(field->str(1), std::regex(SoundWord, std::regex::icase)))
                soundColumn = column;
        }
        // Looks for the first use of the struct as a leading template argument, as in
        // `std::array<Signal, 2>`. A struct without a sound column or without such a table is
        // skipped.
        const std::size_t table = code.find("<" + match->str(1) + ",");
        if (!soundColumn || table == std::string::npos) continue;
        // The array's initialiser has two outer pairs of braces: this strips the first and the
        // loop's Bracketed the second. What is left splits into one `{...}` for each row, and
        // column 2 of the sample rows gives "pip2" and "go".
        const std::string_view rows = Bracketed(code, code.find('{', table));
        for (std::string_view entry : Elements(Bracketed(rows, rows.find('{')))) {
            const std::size_t open = entry.find('{');
            const auto columns = Elements(Bracketed(entry, open));
            // Passes over a part without braces, such as the one after a trailing comma, and a row
            // that leaves out its last columns.
            if (open != std::string_view::npos && *soundColumn < columns.size())
                AddLiterals(columns[*soundColumn], names);
        }
    }
    // These names are distinctive enough to be taken wherever they stand as a whole literal, with
    // no sound word nearby.
    const std::regex voiceLine("\"(7vq-\\d+)\"");
    for (std::sregex_iterator match(code.begin(), code.end(), voiceLine), end; match != end; ++match)
        names.insert(match->str(1));
    return names;
}

/// What scene data names as a clip: the strings under every key of a sound, music, motor, clip or voice.
void AddClipsInData(const nlohmann::json& data, bool underSoundKey, std::set<std::string>& names) {
    // A string counts only by the key directly above it. Arrays hand that verdict on to their
    // elements, but each object judges its own keys anew, so `"clips": {"Pop": {"length": 0.3}}`
    // yields nothing although "clips" matches.
    if (data.is_string() && underSoundKey) names.insert(data.get<std::string>());
    if (data.is_array()) {
        for (const auto& element : data) AddClipsInData(element, underSoundKey, names);
    }
    if (data.is_object()) {
        const std::regex soundKey(SoundWord, std::regex::icase);
        for (const auto& [key, value] : data.items())
            AddClipsInData(value, std::regex_search(key, soundKey), names);
    }
}

std::set<std::string> ClipsNamedBelow(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".h") names.merge(ClipsInCode(Contents(entry.path())));
        // Malformed JSON throws here and fails the test. The walk starts with false because the
        // top level has no key above it.
        if (extension == ".json") AddClipsInData(nlohmann::json::parse(Contents(entry.path())), false, names);
    }
    return names;
}

TEST(ClipNamesInCode, AreFoundThroughHelpersTablesAndConstants) {
    const std::string code = R"(
        struct Signal { std::string_view text; Color color; std::string_view sound; };
        constexpr std::array<Signal, 2> Signals{{{"3", Color::Bytes(255, 0, 0), "pip2"}, {"GO", Red, "go"}}};
        constexpr std::string_view Motor = "toycar_1_run";
        std::string BackMusic = "GameBackground";
        AudioController::PlaySound(ID == 1 ? "box1" : "EXPL1");
        PlayPropSound("forest", RustleVolume);
        Say("7vq-111", [this] { objPibbet.Loop("idle_g"); });
        Log::Error(fmt::format("Sound [{}] not found!", name));
        LogClip("Stopped");
        std::string name_nonlanguage_sounds_folder = "NonLanguage";
        Preferences::SetInt("Tutorial", 1);)";
    // The strings missing here matter as much: "3" and "GO" stand in another column, "idle_g" in a
    // lambda, "Stopped" in a log call, "NonLanguage" in a folder name, and "Tutorial" goes to a
    // call that has nothing to do with sound.
    EXPECT_EQ(ClipsInCode(code), (std::set<std::string>{"EXPL1", "GameBackground", "box1", "forest", "go",
                                                        "pip2", "toycar_1_run", "7vq-111"}));

    std::set<std::string> inData;
    AddClipsInData(nlohmann::json::parse(R"({"CarService": {"engineSoundName": "engine-car", "mass": "heavy"},
        "AudioPlayClip": {"clip": "Sounds/horn"}, "Animator": {"clips": {"Pop": {"length": 0.3}}}})"),
                   false, inData);
    EXPECT_EQ(inData, (std::set<std::string>{"Sounds/horn", "engine-car"}));
}

using ClipNamesTest = GameTest;

TEST_F(ClipNamesTest, EveryClipThatIsNamedExistsInBothLanguages) {
    LaunchBare();
    ZUB::InitLocalization::Init();
    // The resource root is found from a file known to lie one folder below it. The sources are
    // then expected in a src folder beside that root.
    const fs::path resources =
        fs::canonical(engine::Resources::Find("settings/services.json").value()).parent_path() / "..";
    std::set<std::string> names = ClipsNamedBelow(resources);
    names.merge(ClipsNamedBelow(resources / "../src"));
    // Without this guard a walk that found nothing would leave the loops below empty, and the test
    // would pass unchecked.
    ASSERT_TRUE(names.contains("7vq-208") && names.contains("engine-pickup"));  // from the code and the data

    for (const auto language : {Languages::Language::English, Languages::Language::Russian}) {
        // Plain names are looked up through the current language, so the whole set is checked
        // again after each change, once some frames have passed.
        ZUB::LocalizationManager::SetLanguage(language);
        Frames(10);
        for (const std::string& name : names) {
            // A slash marks a resource path, which is looked up directly and does not go through
            // the language. Both checks are EXPECT, so one run lists every missing clip.
            if (name.find('/') != std::string::npos) {
                EXPECT_TRUE(engine::SoundClip::Find(name)) << name;
            } else {
                EXPECT_GT(ZUB::LocalizationManager::GetSound(name).Length(), 0) << name;
            }
        }
    }
}

}  // namespace
}  // namespace audio
