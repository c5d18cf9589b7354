/*
 * Checks the animation curve by itself and the Animator on a small scene with a door, a lamp and a
 * leaf. LaunchDoor supplies the clips for the Animator tests; each then starts clips by trigger,
 * bool or name, lets time pass and reads the result from the objects the clips move.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "support/GameTest.h"

namespace engine {
namespace {

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1F, 9}, {1, 10}, {2, 10}, {3, 0}});
    EXPECT_FLOAT_EQ(curve.At(0.1F), 9);
    EXPECT_FLOAT_EQ(curve.At(1.5F), 10);
    EXPECT_FLOAT_EQ(curve.At(7), 0);
    // The steep rise to 9 followed by a slow one to 10 is where a smooth curve could swing past
    // its key, so the stretch must neither fall nor exceed 10.
    for (int step = 1; step <= 100; ++step) {
        const float time = static_cast<float>(step) / 100;
        EXPECT_GE(curve.At(time), curve.At(time - 0.01F));
        EXPECT_LE(curve.At(time), 10);
    }
}

class AnimatorTest : public GameTest {
protected:
    Animator& LaunchDoor() {
        // The delimiter json is needed because the )" inside the event strings would end a plain
        // raw string.
        LaunchBare(R"json([{"name": "Door", "children": [{"name": "Lamp", "active": false}, {"name": "Leaf"}],
            "components": {"Animator": {"default": "Sway", "clips": {
                "Sway": {"length": 1, "loop": true, "curve": "Linear", "keys": {"angle": [0, 100]},
                         "events": [[0.5, "Lamp:SetActive(true)"]]},
                "Open": {"length": 0.5, "keys": {"Leaf.x": [1, 3], "Lamp.active": [true, false]}},
                "Slam": {"length": 0.2, "next": "Open"},
                "Jam": {"length": 1, "next": "Open", "events": [[1, ".:Play(\"Sway\")"]]}}}}}])json");
        return Find("Door").Require<Animator>();
    }
};

// 194 frames are about 3.2 seconds, so the event at 0.5 is met in three rounds and the angle is
// nearly a quarter of 100. The lamp is put out after each frame, so a call counts once.
TEST_F(AnimatorTest, DefaultClipLoopsAndCallsItsEventOncePerRound) {
    Object& door = LaunchDoor().Owner();
    Object& lamp = door.Child(0);
    int calls = 0;
    for (int frame = 0; frame < 194; ++frame) {
        Frames();
        calls += lamp.IsActive() ? 1 : 0;
        lamp.SetActive(false);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(door.LocalRotation(), 25, 2);
}

TEST_F(AnimatorTest, ClipsChainAndHoldTheirLastFrame) {
    Animator& animator = LaunchDoor();
    animator.SetTrigger("Slam");
    Seconds(0.3);
    // Slam's 0.2 seconds are over and Open is 0.1 in, where its first key keeps the lamp on.
    EXPECT_TRUE(animator.Owner().Child(0).IsActive());
    Seconds(1);
    EXPECT_EQ(Find("Leaf").LocalPosition().x, 3);
    EXPECT_FALSE(animator.Owner().Child(0).IsActive());

    animator.Play("Jam");
    Seconds(1.2);
    // Jam names Open as its next clip, but its event at the very end plays Sway.
    EXPECT_TRUE(animator.IsPlaying("Sway")) << "an event's choice holds over the next clip";
    EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

// The clip asked for still plays its 0.5 seconds: it is there at 0.4, and the default is back at
// 0.6.
TEST_F(AnimatorTest, ClearedBoolLetsItsClipFinishFirst) {
    Animator& animator = LaunchDoor();
    animator.SetBool("Open", true);
    animator.SetBool("Open", false);
    Seconds(0.4);
    EXPECT_TRUE(animator.IsPlaying("Open"));
    Seconds(0.2);
    EXPECT_TRUE(animator.IsPlaying("Sway"));
}

TEST_F(AnimatorTest, OnlyRealTimeGoesOnInAPause) {
    Animator& animator = LaunchDoor();
    Time::SetScale(0);
    animator.Play("Open");
    Seconds(1);
    // The first key is applied even though no game time passes.
    EXPECT_EQ(Find("Leaf").LocalPosition().x, 1);
    animator.SetRealTime(true);
    Seconds(1);
    EXPECT_EQ(Find("Leaf").LocalPosition().x, 3);
}

}  // namespace
}  // namespace engine
