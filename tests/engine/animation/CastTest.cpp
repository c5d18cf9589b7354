/*
 * Plays each listed animation of each rig in a scene with one camera and one actor, and demands
 * that two captures 0.15 seconds apart differ.
 */
#include <fmt/core.h>

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Screen.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using CastTest = GameTest;

TEST_F(CastTest, EveryAnimationThatTheGameNamesMovesThePicture) {
    // Animation names go to SetAnimation exactly as spelled here.
    const std::vector<const char*> car{"Side_RunForw", "Side_RunBack", "Back_Run", "Fron_Run"};
    const std::pair<const char*, std::vector<const char*>> cast[] = {
        {"pibbet",
         {"idle_g", "idle_control_g", "idle_control_talk_g", "run_g", "run_talk_g", "jamp_g", "joy2"}},
        {"drusko", {"idle_g", "idle_control_g", "run_g", "jamp_g", "joy2"}},
        {"wendle", {"idle_g", "idle_control_g", "idle_control_talk_g", "run_g", "run_talk_g"}},
        {"lunetta", {"idle_control_g", "idle_talk_g", "run_g", "cars", "run", "run_talk", "idel"}},
        {"tavvik", {"tav1", "tav_hill", "idel_after_tav", "move2"}},
        {"red-car", car},
        {"green-car", car},
        {"blue-car", car},
        {"finger", {"tap"}},
    };
    for (const auto& [rig, animations] : cast) {
        // In a format string {{ stands for one brace; only the lone {} takes the rig's name.
        LaunchBare(fmt::format(R"([{{"name": "Camera", "components": {{"Camera": {{"size": 4}}}}}},
            {{"name": "Actor", "components": {{"Skeleton": {{"rig": "{}"}}}}}}])",
                               rig));
        Screen::SetResolution(160, 160);
        for (const char* animation : animations) {
            // Looping keeps a short animation moving up to the second capture.
            Find("Actor").Require<Skeleton>().SetAnimation(0, animation, true);
            Seconds(0.15);
            const Pixels before = Screen::Capture();
            Seconds(0.15);
            // EXPECT_NE would print both whole pictures on a failure; this prints the rig and
            // animation instead.
            EXPECT_FALSE(Screen::Capture().data == before.data) << rig << ' ' << animation;
        }
        Quit();
    }
}

}  // namespace
}  // namespace engine
