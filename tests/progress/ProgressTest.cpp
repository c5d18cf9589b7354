/*
 * Plays levels in name only, by entering scenes that hold nothing but a results component, and
 * checks what is saved, unlocked and loaded next. Progress is read back through the profile,
 * through the older save interface and from the file on disk. The record of the current level is
 * watched too, since a refused load must not disturb it.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/device/Preferences.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"
#include "progress/LevelTesterOption.h"
#include "progress/SaveAndLoadProgress.h"
#include "support/GameTest.h"

namespace progress {
namespace {

using engine::Preferences;
using navigation::SceneLoader;

class Progress : public GameTest {
protected:
    // Registers the levels the tests complete or move on to, with 49 as the last of the game, and
    // an empty map scene to fall back on.
    Progress() {
        for (const char* level : {"Level_7", "Level_8", "Level_49"}) {
            AddScene(level, R"([{"name": "Results", "components": {"LevelTesterOption": {}}}])");
        }
        AddScene("Levels");
        LaunchBare();
    }

    std::string Arrive() {
        // Gives a requested load two frames to begin; asked at once, the loader might not yet
        // report that it is loading.
        Frames(2);
        EXPECT_TRUE(Until([] { return !SceneLoader::IsLoadingLevel(); }));
        return SceneLoader::GetCurrentSceneName();
    }

    // The returned component belongs to the scene just loaded, so the reference ends with the next
    // load and has to be fetched again for each level.
    LevelTesterOption& Enter(int level) {
        LevelConfiguration::At(level).Load();
        Arrive();
        return Find("Results").Require<LevelTesterOption>();
    }
};

TEST_F(Progress, BestStarsStayWhileTheMedalFollowsTheLatestResultAndAllIsOnDiskAFrameLater) {
    LevelTesterOption& results = Enter(7);
    // The results get worse on purpose: the third star from the first must survive, while the
    // medal follows the last and ends as bronze.
    for (const int stars : {3, 1, 0}) {
        results.LevelCompleted(stars);
        SaveAndLoadProgress::Save(7, stars);
    }
    // A finish without stars reads back as 0, unlike level 3, which was never played and reads
    // back as -1.
    SaveAndLoadProgress::Save(2, 0);
    Frames();

    EXPECT_TRUE(LevelProfile::GetBool("Level 7", "star_3"));
    EXPECT_EQ(LevelProfile::GetString("Level 7", "medal"), "bronze");
    // Completing level 7 opens level 8.
    EXPECT_EQ(LevelProfile::LastUnlockedIndex(), 8);
    EXPECT_EQ(SaveAndLoadProgress::LoadLevel(7), 3);
    EXPECT_EQ(SaveAndLoadProgress::LoadLevel(2), 0);
    EXPECT_EQ(SaveAndLoadProgress::LoadLevel(3), -1);

    // Reads the file itself, since asking the preferences could not tell a stored value from one
    // still in memory.
    std::ifstream file(options.dataFolder / "preferences.json");
    const std::string saved(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(saved, testing::AllOf(testing::HasSubstr("\"Level 7\""), testing::HasSubstr("bronze")));
}

TEST_F(Progress, NextLeadsOnOnlyFromACompletedLevelThatIsNotTheLast) {
    struct Case {
        int level;
        bool finished;
        const char* scene;
    };
    // The unfinished visit to level 7 comes after a finished one, so a completion must belong to
    // the present visit to lead on. Level 49 has no next level and leads to the map even when
    // completed.
    for (const Case& c : {Case{7, true, "Level_8"}, Case{7, false, "Levels"}, Case{49, true, "Levels"}}) {
        LevelTesterOption& results = Enter(c.level);
        if (c.finished) results.LevelCompleted(0);
        results.LoadNextLevel();
        EXPECT_EQ(Arrive(), c.scene);
        EXPECT_EQ(CurrentLevel::Get().lastPlayedName, LevelConfiguration::NameOf(c.level));
    }
}

TEST_F(Progress, ARefusedLoadLeavesTheCurrentLevelAlone) {
    LevelConfiguration::LoadByName("Level 7");
    // Arrives while level 7 is still loading, so it is logged and dropped, and level 7 is the
    // scene reached.
    LevelConfiguration::LoadByName("Level 8");
    EXPECT_EQ(Logged("The level is already loading"), 1);
    EXPECT_EQ(Arrive(), "Level_7");

    LevelConfiguration::LoadByName("Level 50");
    EXPECT_EQ(TakeErrors("Level 50"), 1);
    EXPECT_EQ(CurrentLevel::Get().arguments, "7");

    for (const char* name : {"Level 50", "Garage 2", ""}) {
        // The name must be checked before the current level is written; otherwise the "50" given
        // here would replace the "7" checked below.
        EXPECT_THROW(LevelConfiguration::Level({name, "50"}).Load(), std::invalid_argument) << name;
        EXPECT_EQ(CurrentLevel::Get().name, "Level 7");
        EXPECT_EQ(CurrentLevel::Get().lastPlayedName, "");
        EXPECT_EQ(CurrentLevel::Get().arguments, "7");
    }
}

TEST_F(Progress, OlderProgressIsTakenOverUpToTheFirstGap) {
    // A value of 5 still gives gold, and 2 gives silver without the third star. Btn2 is marked
    // unplayed, which ends the take-over there: its key is removed, while Btn4 beyond the gap
    // stays untouched.
    for (const auto& [key, value] : {std::pair{"Btn0", 5}, {"Btn1", 2}, {"Btn2", -1}, {"Btn4", 3}}) {
        Preferences::SetInt(key, value);
    }
    SaveAndLoadProgress::SynchronizationWithTheOldVersion();

    EXPECT_EQ(LevelProfile::GetString("Level 0", "medal"), "gold");
    EXPECT_EQ(LevelProfile::GetString("Level 1", "medal"), "silver");
    EXPECT_FALSE(LevelProfile::GetBool("Level 1", "star_3"));
    // Level 1 is the last one taken over, and the take-over itself does not open the level after
    // it.
    EXPECT_EQ(LevelProfile::LastUnlockedIndex(), 1);
    EXPECT_FALSE(Preferences::Has("Btn2"));
    EXPECT_TRUE(Preferences::Has("Btn4"));
}

}  // namespace
}  // namespace progress
