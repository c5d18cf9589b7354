/*
 * Checks what runs over time: routines, tweens and the spreading of work over threads. The fixture
 * launches an empty scene with one Host, which owns the routines and most tweens, and the tests
 * step the clock by frames or seconds. What happened, and in which order, is collected as letters
 * or words in trace, so a single comparison also shows what did not happen.
 */
#include <atomic>
#include <vector>

#include "engine/core/Parallel.h"
#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "support/GameTest.h"

namespace engine {
namespace {

struct Host : Component {};

class TimingTest : public GameTest {
protected:
    void SetUp() override {
        LaunchBare();
        object = &Object::Create("Host");
        host = &object->Add<Host>();
    }

    float X() const { return object->LocalPosition().x; }

    Object* object = nullptr;
    Host* host = nullptr;
    std::string trace;
};

// Writes its letter small when it begins and large when its wait is over, so a missing capital
// means it was cut short. The string is taken by pointer and must outlive the routine; the
// fixture's member does.
Routine Mark(std::string* trace, char mark, Wait wait) {
    *trace += mark;
    co_yield wait;
    *trace += static_cast<char>(std::toupper(mark));
}

Routine Fail() {
    // Waiting first makes the failure come during a later frame and not inside StartRoutine.
    co_yield Wait::NextFrame();
    throw std::runtime_error("flat tyre");
}

// The inner Mark is called before the outer one, yet 'a' comes first: a routine's body does not
// run until it is started or waited for. While the scale is 0 only the real second of 'c' passes.
// The game second of 'b' then takes 60 frames, and the last of them ends both 'b' and the 'a'
// waiting on it.
TEST_F(TimingTest, NestedRoutinesStartAtOnceAndOnlyRealWaitsGoOnInAPause) {
    host->StartRoutine(Mark(&trace, 'a', Mark(&trace, 'b', Wait::Seconds(1))));
    host->StartRoutine(Mark(&trace, 'c', Wait::RealSeconds(1)));
    EXPECT_EQ(trace, "abc");

    Time::SetScale(0);
    Seconds(2);
    Time::SetScale(1);
    Frames(59);
    EXPECT_EQ(trace, "abcC");
    Frames();
    EXPECT_EQ(trace, "abcCBA");
}

// No capital A, as the failure spreads to the routine that waits on it; B appears, as waiting on a
// handle ends however that routine ended. C is stopped at once, and D ends when its object is
// switched off and does not resume when it is switched on again.
TEST_F(TimingTest, RoutinesEndWithAFailureAStopOrTheirObject) {
    const RoutineHandle failing = host->StartRoutine(Mark(&trace, 'a', Fail()));
    host->StartRoutine(Mark(&trace, 'b', failing));
    host->StartRoutine(Mark(&trace, 'c', Wait::NextFrame())).Stop();
    host->StartRoutine(Mark(&trace, 'd', Wait::Seconds(1)));
    Frames(2);
    object->SetActive(false);
    object->SetActive(true);
    Seconds(2);

    EXPECT_EQ(trace, "abcdB");
    EXPECT_TRUE(failing.Failed());
    EXPECT_EQ(TakeErrors("flat tyre"), 1);
}

// The start is read when the delay is over, by which time x is 2. Half a second later out-quad
// stands at 1 - 0.5 * 0.5 = 0.75, so x is 2 + 8 * 0.75 = 8; a start of 0 would give 7.5.
TEST_F(TimingTest, ATweenStartsFromWhereItsDelayFindsTheValue) {
    Tween::LocalMoveX(*object, 10, 1).SetDelay(1).OnComplete([&] { trace += "done"; });
    object->SetLocalPosition(Vec2(2, 0));
    Seconds(1.5);
    EXPECT_NEAR(X(), 8, 1e-3);  // out-quad
    Seconds(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(trace, "done");
}

// At 1.25 seconds the second round is a quarter done: Restart is at 1 again, Yoyo is on its way
// back at 4 - 1 = 3, and Incremental goes on at 4 + 1 = 5.
TEST_F(TimingTest, LoopsRepeatReturnOrAddUp) {
    for (const auto& [type, midway, end] :
         {std::tuple{LoopType::Restart, 1.0, 4.0}, std::tuple{LoopType::Yoyo, 3.0, 0.0},
          std::tuple{LoopType::Incremental, 5.0, 8.0}}) {
        object->SetLocalPosition(Vec2(0));
        Tween::LocalMoveX(*object, 4, 1).SetEase(Ease::Linear).SetLoops(2, type);
        Seconds(1.25);
        EXPECT_NEAR(X(), midway, 1e-3) << EnumName(type);
        Seconds(1);
        EXPECT_NEAR(X(), end, 1e-3) << EnumName(type);
    }
}

TEST_F(TimingTest, ASequencePlaysItsPartsInTurnAndPausesAsOne) {
    Tween::Sequence(*host)
        .Append(Tween::LocalMoveX(*object, 4, 1))
        .AppendInterval(1)
        .AppendCallback([&] { trace += std::to_string(static_cast<int>(X())); })
        .Append(Tween::LocalMoveX(*object, 0, 1))
        .SetLoops(2);
    // This stops in the interval, after the move to 4 and before the callback. A round lasts 3
    // seconds, so 4.5 of the 6 remain, which the 5 seconds after the pause cover.
    Seconds(1.5);
    Tween::PauseAll();
    Seconds(5);
    EXPECT_EQ(trace, "");

    for (const Tween& tween : Tween::AllPaused()) tween.Play();
    Seconds(5);
    EXPECT_EQ(trace, "44");
    EXPECT_EQ(X(), 0);
}

// Doomed goes at 0.5 seconds, before its tween completes, so "orphan" is never written. At 2
// seconds the first callback kills the one due at the same moment, while the tween it starts after
// KillAll lives on and ends at 3.
TEST_F(TimingTest, TweensEndWithTheirOwnerAndMayKillEachOther) {
    Object& doomed = Object::Create("Doomed");
    const Tween orphan = Tween::MoveX(doomed, 1, 1).OnComplete([&] { trace += "orphan"; });
    doomed.Destroy(0.5F);
    Tween::After(*host, 2, [&] {
        Tween::KillAll();
        Tween::After(*host, 1, [&] { trace += "new"; });
    });
    Tween::After(*host, 2, [&] { trace += "killed"; });
    Seconds(4);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(trace, "new");
}

TEST(InParallelThreads, DoesEachOnceAndPassesAFailureOn) {
    std::vector<std::atomic<int>> done(100);
    InParallel(done.size(), 4, [&](std::size_t i) { ++done[i]; });
    for (const auto& times : done) EXPECT_EQ(times, 1);

    const auto failAtThree = [](std::atomic<int>& begun) {
        return [&](std::size_t i) {
            ++begun;
            if (i == 3) throw std::runtime_error("flat tyre");
        };
    };
    std::atomic<int> begun = 0;
    // How many items were begun is not checked here, as the other threads may have gone on past
    // the failing one.
    EXPECT_THROW(InParallel(done.size(), 4, failAtThree(begun)), std::runtime_error);
    // Alone, nothing after the failure is begun.
    begun = 0;
    EXPECT_THROW(InParallel(done.size(), 1, failAtThree(begun)), std::runtime_error);
    // Items 0, 1, 2 and 3, the failing one included.
    EXPECT_EQ(begun, 4);
}

}  // namespace
}  // namespace engine
