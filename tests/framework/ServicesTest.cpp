/*
 * Checks the services beneath the game: safe events, single agents, the next-frame queue and the
 * timers. Handlers leave notes, and the tests compare their order after an Invoke, a number of
 * frames or a span of time. Several tests make handlers throw, remove each other or destroy their
 * owners, since the services must keep working through that. The threaded tests queue work
 * elsewhere and run it by stepping frames on the main thread.
 */
#include <thread>

#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "framework/services/ApplicationEventAgent.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using testing::ElementsAre;

namespace {

using Services = FrameworkTest;
using NextFrameThreads = FrameworkTest;

void Fail() { throw std::runtime_error("broken"); }

// The second Add of the same handler changes nothing, so it keeps its first place. Fail throws in
// the first round, is logged once and dropped, which leaves a count of 2.
TEST_F(Services, ASafeEventHoldsAHandlerOnceAndDropsOneThatFails) {
    LaunchBare();
    SafeEvent<> event;
    const Action first = Note("first");
    for (const Action& handler : {first, Action(&Fail), first, Note("last")}) event.Add(handler);

    event.Invoke();
    event.Invoke();
    EXPECT_THAT(notes, ElementsAre("first", "last", "first", "last"));
    EXPECT_EQ(TakeErrors("SafeEvent runtime_error - broken"), 1);
    EXPECT_EQ(event.Count(), 2);
}

// The first handler removes the second and destroys the owner to which the third is bound, so both
// are skipped. The fourth destroys the event itself, yet "last" must still run: Invoke may not
// depend on the event outliving the call.
TEST_F(Services, AHandlerMayRemoveAnotherDestroyItsOwnerOrDestroyTheEvent) {
    LaunchBare();
    auto event = std::make_unique<SafeEvent<>>();
    auto owner = std::make_unique<Tracked>();
    const Action removed = Note("removed");
    event->Add([&] {
        event->Remove(removed);
        owner.reset();
    });
    event->Add(removed);
    event->Add({owner.get(), Note("orphan")});
    event->Add([&] { event.reset(); });
    event->Add(Note("last"));

    event->Invoke();
    EXPECT_THAT(notes, ElementsAre("last"));
}

TEST_F(Services, InvokeAndClearKeepsOnlyWhatSubscribesMeanwhile) {
    LaunchBare();
    SafeEvent<> event;
    // This handler is cleared after the round, but what it adds during the round stays and first
    // runs at the next Invoke.
    event.Add([&] { event.Add(Note("later")); });
    event.Add(Note("once"));
    event.InvokeAndClear();
    EXPECT_THAT(TakeNotes(), ElementsAre("once"));
    event.Invoke();
    EXPECT_THAT(TakeNotes(), ElementsAre("later"));
}

TEST_F(Services, ThereIsOneAgentAndItsContainerCannotBeDestroyed) {
    struct Probe final : AgentObject<Probe> {};
    LaunchBare();
    EXPECT_FALSE(Probe::CheckAgent("Nowhere"));
    EXPECT_EQ(Logged("no template was found at Nowhere"), 1);

    const Ref<Probe> first = Probe::CheckAgent();
    Object& other = Object::Create("Other");
    other.Add<Probe>();
    // Adding a second agent to another object is refused, so the object ends up without one.
    EXPECT_EQ(other.Get<Probe>(), nullptr);

    Probe::Destroy(ServiceContainer::gameObject());
    GoTo("Garage");
    EXPECT_EQ(TakeErrors("It is impossible to destroy a service container!"), 1);
    ASSERT_TRUE(first);
    // The agent is the same object after the refused destruction and a change of scene.
    EXPECT_EQ(&Probe::CheckAgent(), first.Get());

    first->DestroyNow();
    EXPECT_EQ(Probe::agent(), nullptr);
    EXPECT_TRUE(Probe::CheckAgent().IsLive());
}

TEST_F(Services, WhatAQuitHandlerStoresIsKept) {
    LaunchBare();
    ApplicationEventAgent::OnQuit().Add([] { Preferences::SetInt("farewell", 7); });
    // Launching again ends the first run and so raises its quit event; the stored value must be
    // there in the new run.
    LaunchBare();
    EXPECT_EQ(Preferences::GetInt("farewell"), 7);
}

// The nested action is queued while the first batch runs, so it waits for the following frame. The
// one-time call runs once despite two requests and may be queued again after it has run. An empty
// action is reported when added, and a failing one does not hold up those behind it.
TEST_F(Services, QueuedActionsRunInOrderAtTheNextFrameAndNeverInTheirOwnBatch) {
    LaunchBare();
    const Action single = Note("single");
    NextFrameCall::Add([&] { NextFrameCall::Add(Note("nested")); });
    NextFrameCall::AddOneTimeCall(single);
    NextFrameCall::Add(&Fail);
    NextFrameCall::Add(nullptr);
    NextFrameCall::AddOneTimeCall(single);
    MainThreadDispatcher::Enqueue(Note("last"));
    EXPECT_TRUE(NextFrameCall::Contains(single));

    Frames();
    EXPECT_THAT(TakeNotes(), ElementsAre("single", "last"));
    NextFrameCall::AddOneTimeCall(single);
    Frames();
    EXPECT_THAT(TakeNotes(), ElementsAre("nested", "single"));
    EXPECT_EQ(TakeErrors("NextFramecall"), 1);
    EXPECT_EQ(TakeErrors("NextFrameCall Add empty Action"), 1);
}

TEST_F(NextFrameThreads, AnotherThreadMakesNoObjectYetItsActionRunsAtTheNextFrame) {
    LaunchBare();
    std::thread([&] { NextFrameCall::Add(Note("ran")); }).join();
    // The agent is still absent although the thread has finished; the action waits without it
    // until a frame runs.
    EXPECT_EQ(NextFrameCall::agent(), nullptr);
    Frames();
    EXPECT_THAT(notes, ElementsAre("ran"));
}

TEST_F(NextFrameThreads, EveryActionOfSeveralThreadsRunsOnceOnTheMainOneInItsThreadsOrder) {
    constexpr int Threads = 4;
    constexpr int Actions = 2000;
    LaunchBare();
    std::array<int, Threads> next{};
    int misplaced = 0;
    // The threads are declared after the data they use, so they are joined before that data goes
    // away.
    std::atomic<int> producing = Threads;
    std::vector<std::jthread> producers;
    for (int& expected : next) {
        producers.emplace_back([&] {
            for (int i = 0; i < Actions; ++i) {
                NextFrameCall::Add([&, i] {
                    // Each thread has its own counter, raised only when an action runs. Its nth
                    // action must find n there, which catches lost, repeated and reordered
                    // actions. With all of them on the main thread, the plain integers need no
                    // lock.
                    if (expected++ != i || !Application::Current().OnMainThread()) ++misplaced;
                });
                NextFrameCall::SavePrefs();
            }
            --producing;
        });
    }
    while (producing > 0) Frames();
    // The loop ends when everything is queued, not when it has run; this step takes what came
    // after the last batch.
    Frames();
    EXPECT_THAT(next, testing::Each(Actions));
    EXPECT_EQ(misplaced, 0);
}

// In 6.2 paused seconds the real-time ticker fires at 2, 4 and 6 while the game-time call waits.
// The 5-second call has had only 2.5 seconds of game time when its scene goes. DelayedCall counts
// the pause as well: 6.2 + 2.5 + 6 is past 12, where game time alone would be 8.5 plus the
// transition.
TEST_F(Services, TimersFollowTheirClockAndTheirHost) {
    Start();
    DelayedCallHandler::Invoke(Note("game time"), 1);
    DelayedCallHandler::Invoke(Note("dies with the scene"), 5);
    DelayedCallHandler::DelayedCall(Note("outlives it"), 12);
    const RoutineHandle ticks = DelayedCallHandler::InvokeRepeating(Note("tick"), 2, true);
    PauseManager::SetPause(true);
    Seconds(6.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("tick", "tick", "tick"));

    CoroutineHandler::Stop(ticks);
    PauseManager::SetPause(false);
    Seconds(2.5);
    EXPECT_THAT(TakeNotes(), ElementsAre("game time"));

    GoTo("Garage");
    DelayedCallHandler::Invoke(Note("new host"), 0.5F);
    Seconds(6);
    EXPECT_THAT(TakeNotes(), ElementsAre("new host", "outlives it"));
}

TEST_F(Services, TimersRefuseMisuseAndOutlastAFailingCallback) {
    Start();
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note("never"), 0), std::invalid_argument);

    // A zero delay gives back an empty handle, but the action still runs.
    EXPECT_FALSE(DelayedCallHandler::Invoke(Note("next frame"), 0));
    Frames();
    EXPECT_THAT(notes, ElementsAre("next frame"));

    // Unlike a failing event handler, a repeating timer is kept: it fails at 1 and at 2 seconds,
    // which makes two errors.
    DelayedCallHandler::InvokeRepeating(&Fail, 1);
    Seconds(2.5);
    EXPECT_EQ(TakeErrors("CoroutineHandler"), 2);
}

}  // namespace
