/*
 * Tests RigPlayer directly, without a scene object, on a small crane whose jib carries a hook. The
 * fixture writes the rig as a resource; the tests load it, set animations on numbered tracks,
 * advance the time by hand and read the drawn pieces. The last test extends the same crane with
 * faulty members and checks the messages.
 */
#include <functional>

#include "engine/animation/RigPlayer.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class RigTest : public GameTest {
protected:
    RigTest() {
        WriteResource("rigs/crane.json", R"({"art": "toys", "order": ["hook", "jib"],
            "bones": {"jib": {"at": [0, -10], "picture": "jib"},
                      "hook": {"parent": "jib", "at": [20, 0], "picture": "hook"}},
            "animations": {
                "snap": {"length": 0.2, "keys": {"hook.picture": ["hook-open", "hook-shut"]}},
                "lift": {"length": 1, "with": ["snap"], "keys": {"jib.angle": [0, -90]}},
                "reach": {"keys": {"hook.x": 5}}}})");
    }

    // The rig's order lists the hook first, so it is piece 0 although its bone hangs from the jib.
    static Vec2 Hook(const RigPlayer& player) { return player.Pieces()[0].place.origin; }
    static std::string HookPicture(const RigPlayer& player) {
        return player.GetRig().pictures[player.Pieces()[0].picture];
    }
};

// The reach on track 1 adds 5 to the hook's 20, and the lift holds the jib upright after its end.
// The rig's y points down and the piece's y up, so the jib sits at 10 and the hook at 10 + 25 =
// 35. The picture set by snap goes when lift has ended, and the hook shows its own again.
TEST_F(RigTest, TracksAndLayersStackAndAOneShotHoldsItsEnd) {
    LaunchBare();
    RigPlayer player(Rig::Load("crane"), 1);
    player.SetAnimation(0, "lift", false);
    player.SetAnimation(1, "reach", true);
    player.Advance(0.55F);
    EXPECT_EQ(HookPicture(player), "toys/hook-shut");
    player.Advance(5);
    EXPECT_LT(Length(Hook(player) - Vec2{0, 35}), 0.001F);
    EXPECT_EQ(HookPicture(player), "toys/hook");
}

TEST_F(RigTest, AChangeEasesOutOfTheLastPose) {
    LaunchBare();
    RigPlayer player(Rig::Load("crane"), 1);
    player.SetAnimation(0, "reach", true);
    player.Advance(1);
    player.ClearTracks();
    EXPECT_EQ(Hook(player).x, 25);
    player.Advance(0.06F);
    EXPECT_NEAR(Hook(player).x, 22.5, 0.1);
    player.Advance(0.1F);
    EXPECT_EQ(Hook(player).x, 20);
}

// Reading the pieces must not alter what follows. Both players take the same steps, but only one
// is read after each; the short advances make new changes arrive while earlier ones are still
// easing, where a difference would show. The values are compared exactly, not within a tolerance.
TEST_F(RigTest, APoseIsTheSameWhetherOrNotItWasLookedAtOnTheWay) {
    LaunchBare();
    RigPlayer watched(Rig::Load("crane"), 1);
    RigPlayer unwatched(Rig::Load("crane"), 1);
    const std::function<void(RigPlayer&)> steps[] = {
        [](RigPlayer& player) { player.SetAnimation(0, "lift", true); },
        [](RigPlayer& player) { player.Advance(0.3F); },
        [](RigPlayer& player) { player.SetAnimation(1, "reach", true); },
        [](RigPlayer& player) { player.Advance(0.05F); },
        [](RigPlayer& player) { player.SetAnimation(0, "snap", false); },
        [](RigPlayer& player) { player.Advance(0.02F); },
        [](RigPlayer& player) { player.ClearTracks(); },
        [](RigPlayer& player) { player.Advance(0.04F); },
    };
    for (const auto& step : steps) {
        step(watched);
        step(unwatched);
        watched.Pieces();
    }
    // An ASSERT, since the loop uses one index for both lists.
    ASSERT_EQ(watched.Pieces().size(), unwatched.Pieces().size());
    for (std::size_t i = 0; i < watched.Pieces().size(); ++i) {
        const auto& seen = watched.Pieces()[i];
        const auto& unseen = unwatched.Pieces()[i];
        EXPECT_EQ(seen.picture, unseen.picture);
        EXPECT_EQ(seen.alpha, unseen.alpha);
        EXPECT_EQ(seen.place.origin, unseen.place.origin);
        EXPECT_EQ(seen.place.x, unseen.place.x);
    }
}

TEST_F(RigTest, MistakesAreRefusedWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("animations": {"a": {"keys": {"arm.x": 1}}})", "arm"},
        {R"("animations": {"a": {"keys": {"jib.z": 1}}})", "jib.z"},
        {R"("animations": {"a": {"keys": {"jib.x": [[0.5, 1], [0.2, 2]]}}})", "must rise"},
        {R"("animations": {"a": {"with": ["a"]}})", "no earlier animation"},
        {R"("bones": {"jib": {"pivot": 1}})", "pivot"},
        {R"("base": "broken")", "its own base"},
    };
    LaunchBare();
    for (const auto& [members, reason] : cases) {
        // Each case is spliced into a rig based on crane, so jib is known and arm is not. The last
        // case gives "base" a second time, and the message expected shows that the later value
        // counts.
        WriteResource("rigs/broken.json", R"({"base": "crane", )" + members + "}");
        // Caught by hand because two things are sought in the message, the file and the reason. A
        // load that succeeds is reported by the line after it.
        try {
            Rig::Load("broken");
            ADD_FAILURE() << members;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("rigs/broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine
