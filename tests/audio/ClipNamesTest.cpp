#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/assets/Resources.h"
#include "framework/localization/LocalizationManager.h"
#include "support/GameTest.h"

namespace audio {
namespace {

namespace fs = std::filesystem;

/// Names written into a call that plays them, voice lines wherever they stand, and sound names in scene data.
std::set<std::string> ClipsNamedBelow(const fs::path& folder) {
    const std::regex naming(
        R"re((?:Play(?:Sound|Music)\(|(?:SoundName|clipName|BackMusic)": )"([^"]+)"|"(7vq-\d+)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), naming), end; match != end; ++match) {
                names.insert(match->str(1) + match->str(2));
            }
        }
    }
    return names;
}

using ClipNamesTest = GameTest;

TEST_F(ClipNamesTest, EveryClipThatIsNamedExistsInBothLanguages) {
    LaunchBare();
    ZUB::InitLocalization::Init();
    const fs::path resources =
        fs::canonical(engine::Resources::Find("settings/services.json").value()).parent_path() / "..";
    std::set<std::string> names = ClipsNamedBelow(resources);
    names.merge(ClipsNamedBelow(resources / "../src"));
    ASSERT_TRUE(names.contains("7vq-208"));

    for (const auto language : {Languages::Language::English, Languages::Language::Russian}) {
        ZUB::LocalizationManager::SetLanguage(language);
        Frames(10);
        for (const std::string& name : names)
            EXPECT_GT(ZUB::LocalizationManager::GetSound(name).Length(), 0) << name;
    }
}

}  // namespace
}  // namespace audio
