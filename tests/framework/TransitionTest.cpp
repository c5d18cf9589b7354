/*
 * Checks scene transitions and the screen fade that covers them: their order, timing, refusals,
 * interruption and failures. A test starts a transition through the loader and steps time, while
 * listeners note each event together with the cover at that moment. Those notes show that scenes
 * change only under full cover. Later tests drive the fade alone, and the last one raises load
 * progress while other threads subscribe and unsubscribe.
 */
#include <thread>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/settings/ZUBSettings.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::SceneManagement;
using testing::ElementsAre;

namespace {

// Reads the alpha of the fade's canvas group, from 0 for clear to 1 for dark. It needs a live fade
// agent.
float Cover() { return ServiceFade::agent()->Owner().Require<CanvasGroup>().Alpha(); }

class Transitions : public FrameworkTest {
protected:
    // Subscribes after Start, so the launch itself adds nothing to the notes or the progress.
    void StartWatching() {
        Start();
        Loader::OnScreenObscured().Add([this] { notes.push_back(fmt::format("obscured at {}", Cover())); });
        SceneDirector::OnActiveSceneChanged().Add([this](const std::string&, const std::string& scene) {
            notes.push_back(fmt::format("{} at {}", scene, Cover()));
        });
        Loader::OnLoadProgressChange().Add([this](float value) { progress.push_back(value); });
    }

    void ExpectWholeProgress() {
        // The check comes first because front() and back() are undefined on an empty vector. It
        // leaves only this helper, not the calling test.
        ASSERT_FALSE(progress.empty());
        EXPECT_FLOAT_EQ(progress.front(), 0.01F);
        EXPECT_EQ(progress.back(), 1);
    }

    std::vector<float> progress;
};

TEST_F(Transitions, TheMainOneChangesTheSceneUnderFullCoverAndRefusesASecond) {
    StartWatching();
    const double began = Time::Real();
    const auto first = Loader::SwitchToScene("Garage");
    // A second request returns the running transition and keeps its target, instead of queuing or
    // replacing it.
    EXPECT_EQ(Loader::SwitchToScene("Levels"), first);
    EXPECT_EQ(TakeErrors("There is still a transition"), 1);
    EXPECT_EQ(Loader::GetTargetSceneName(), "Garage");

    Settle();
    EXPECT_THAT(notes, ElementsAre("obscured at 1", "Garage at 1"));
    // The time from request to settled must lie between 0.98 and 1.12 seconds.
    EXPECT_NEAR(Time::Real() - began, 1.05, 0.07);
    EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");
    ExpectWholeProgress();

    // A finished transition cannot be started again: the result is null and an error is logged.
    EXPECT_EQ(Loader::ApplyTransition(first), nullptr);
    EXPECT_EQ(TakeErrors("cannot be reused"), 1);
}

// The empty scene is reported as "None" between the two real ones, yet it does not count as the
// previous scene, which stays MainMenu.
TEST_F(Transitions, ViaEmptyPassesThroughAnEmptyScene) {
    StartWatching();
    Loader::SwitchViaEmpty("Levels");
    Settle();
    EXPECT_THAT(notes, ElementsAre("obscured at 1", "None at 1", "Levels at 1"));
    EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");
    ExpectWholeProgress();
}

// The second action starts the ad under full cover, and the first one runs only after the ad has
// closed. There is no scene note, since no scene changes.
TEST_F(Transitions, ASimulatedOneWaitsForItsAdAndChangesNoScene) {
    StartWatching();
    Loader::SimulateTransition(Note("changed"), [] { AdsInterop::ShowInterstitialAd(); });
    Seconds(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("obscured at 1"));
    AdsInterop::InterstitialClosed();
    Settle();
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));

    // The event is switched off on the returned transition, in time because the screen has not
    // been covered yet. Only "changed" remains.
    Loader::SimulateTransition(Note("changed"), {})->AllowScreenObscuredEvent(false);
    Settle();
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));
}

TEST_F(Transitions, ACutTakesAFewFramesAndTheNextMayBeginDuringAFadeOut) {
    Start();
    Loader::SwitchToScene("Garage", TransitionMethod::None);
    Frames(5);
    // The lower-case name also matches, so letter case does not count in scene names.
    EXPECT_TRUE(Loader::IsSceneActive("garage"));
    EXPECT_FALSE(ServiceFade::IsShown());

    Loader::SwitchToScene("Levels");
    // Loading counts as finished while the cover is still above 0.9, at the start of the fade out.
    // That is what lets the next transition begin there.
    ASSERT_TRUE(Until([] { return !Loader::IsLoadingLevel(); }));
    EXPECT_GT(Cover(), 0.9F);
    EXPECT_EQ(GoTo("MainMenu"), "MainMenu");
}

// An empty name and "None" are refused, each with an error, and the player stays in Garage. An
// unknown name is not refused but leads to MainMenu.
TEST_F(Transitions, NoTargetIsRefusedAndAnUnknownOneLeadsToTheFirstScene) {
    Start();
    GoTo("Garage");
    EXPECT_EQ(GoTo(""), "Garage");
    EXPECT_EQ(GoTo("None"), "Garage");
    EXPECT_EQ(TakeErrors("Switch to Null scene is impossible!"), 2);
    EXPECT_EQ(GoTo("Nowhere"), "MainMenu");
}

// A rewarded ad that is already open holds the scene change until it closes. In the second half a
// close arrives five frames in with no ad open, and the scene must still change under full cover.
TEST_F(Transitions, AnAdOnScreenHoldsTheLoadAndAnEarlyCloseDoesNotHurryIt) {
    StartWatching();
    AdsInterop::ShowRewarded();
    Loader::SwitchToScene("Garage");
    Seconds(3);
    EXPECT_TRUE(Loader::IsSceneActive("MainMenu"));
    AdsInterop::RewardedClosed();
    Settle();
    EXPECT_THAT(TakeNotes(), ElementsAre("obscured at 1", "Garage at 1"));

    Loader::SwitchToScene("Levels");
    Frames(5);
    AdsInterop::InterstitialClosed();
    Settle();
    EXPECT_THAT(TakeNotes(), ElementsAre("obscured at 1", "Levels at 1"));
}

TEST_F(Transitions, StopBeforeFullCoverUncoversAtOnceAndLoadsNothing) {
    StartWatching();
    // Covers a stop before any frame has run and one partway into the fade.
    for (const int frames : {0, 10}) {
        const auto kept = Loader::SwitchToScene("Garage");
        Frames(frames);
        TransitionHandler::Stop();
        EXPECT_FALSE(Loader::IsLoadingLevel());
        // Two seconds exceed a whole transition, so anything left running would have shown the
        // fade or added a note.
        Seconds(2);
        EXPECT_FALSE(ServiceFade::IsShown());
        EXPECT_THAT(notes, ElementsAre());
    }
}

// Without the fade template and with failing listeners on both events, the transition must still
// arrive. Progress is raised a varying number of times, so only some error is required there,
// while the screen event fires once and gives exactly one.
TEST_F(Transitions, CompleteWithoutTheFadeTemplateAndDespiteFailingListeners) {
    HideShippedResources();
    AddScene("InitScene");
    Start();
    Loader::OnLoadProgressChange().Add([](float) { throw std::runtime_error("broken"); });
    Loader::OnScreenObscured().Add([] { throw std::runtime_error("broken"); });
    EXPECT_EQ(GoTo("Garage"), "Garage");
    EXPECT_GT(TakeErrors("SceneLoader ► OnLoadProgressChange Error:"), 0);
    EXPECT_EQ(TakeErrors("SafeEvent"), 1);
}

TEST_F(Transitions, AnInterruptedFadeCallsBackOnceAndTheNextGoesOnFromWhereItWas) {
    Start();
    ServiceFade::FadeScreen(1, 1, Note("dark"));
    Seconds(0.5);
    ServiceFade::FadeScreen(0, 1, Note("clear"));
    // Starting the opposite fade calls the interrupted one's action at once, although the screen
    // is only half dark. The new fade goes on from 0.5 rather than from either end, and "dark" is
    // not repeated later.
    EXPECT_THAT(notes, ElementsAre("dark"));
    EXPECT_NEAR(Cover(), 0.5F, 0.03F);
    Settle();
    EXPECT_THAT(notes, ElementsAre("dark", "clear"));
    EXPECT_EQ(Logged("The current dimming operation is interrupted"), 1);
}

// The first receiver destroys the second and then throws: the second must not be told, the third
// still must be. The third is added twice but told once. A failing receiver is kept, which is why
// "first stays" appears when the screen clears.
TEST_F(Transitions, FadeReceiversAreToldOnceEvenIfOneDestroysAnotherOrFails) {
    struct Receiver final : Tracked, IFadeCallbackReceiver {
        void OnScreenBeganToGetDark() override { dark(); }
        void OnScreenBecameFullyVisible() override { visible(); }
        Action dark;
        Action visible;
    };
    Start();
    Receiver first;
    auto doomed = std::make_unique<Receiver>();
    Receiver last;
    first.dark = [&] {
        doomed.reset();
        throw std::runtime_error("broken");
    };
    first.visible = Note("first stays");
    doomed->dark = Note("doomed");
    last.dark = Note("dark");
    last.visible = Note("visible");
    for (Receiver* receiver : {&first, doomed.get(), &last, &last}) ServiceFade::AddReceiver(*receiver);

    GoTo("Garage");
    EXPECT_THAT(notes, ElementsAre("dark", "first stays", "visible"));
    EXPECT_EQ(TakeErrors("ServiceFade"), 1);
}

// FadeScreen returns true only if a fade is left running. With no time to take, or with the cover
// already at its target, it calls the action before returning and gives false.
TEST_F(Transitions, AFadeWithNothingToDoEndsWithinItsCallAndAPauseHoldsNone) {
    struct Receiver final : Tracked, IFadeCallbackReceiver {
        void OnScreenBeganToGetDark() override {}
        void OnScreenBecameFullyVisible() override { ++visible; }
        int visible = 0;
    };
    Start();
    Receiver receiver;
    ServiceFade::AddReceiver(receiver);

    ServiceFade::FadeScreen(1, 0);
    EXPECT_EQ(Cover(), 1);
    EXPECT_FALSE(ServiceFade::FadeScreen(1, 0.5F, Note("already dark")));
    EXPECT_THAT(TakeNotes(), ElementsAre("already dark"));
    EXPECT_FALSE(ServiceFade::FadeScreen(0, 0, Note("cut")));
    EXPECT_THAT(TakeNotes(), ElementsAre("cut"));
    EXPECT_FALSE(ServiceFade::IsShown());
    // A fade cut to zero still tells the receivers that the screen is visible, once.
    EXPECT_EQ(receiver.visible, 1);

    // With the time scale at 0 the one-second fade runs on real time: unfinished after 0.9
    // seconds, complete by 1.1.
    Time::SetScale(0);
    EXPECT_TRUE(ServiceFade::FadeScreen(1, 1, Note("dark")));
    Seconds(0.9);
    EXPECT_THAT(notes, ElementsAre());
    Seconds(0.2);
    EXPECT_THAT(notes, ElementsAre("dark"));
    EXPECT_EQ(Cover(), 1);
}

using LoadProgressThreads = FrameworkTest;

// Four threads add and remove handlers while the main thread raises the progress. Each leaves one
// handler subscribed, so the count must grow by exactly four, with no passing handler left over.
TEST_F(LoadProgressThreads, HandlersComeAndGoFromAnyThreadWhileTheProgressIsRaised) {
    constexpr int Threads = 4;
    constexpr int Rounds = 500;
    LaunchBare();
    const std::size_t before = Loader::OnLoadProgressChange().Count();
    std::array<int, Threads> heard{};
    std::atomic<int> subscribing = Threads;
    std::vector<std::jthread> subscribers;
    for (int& count : heard) {
        subscribers.emplace_back([&] {
            // The counter is a plain integer, because it is raised only by the main thread's calls
            // to ChangeLoadProgress.
            const Delegate<float> kept = [&count](float) { ++count; };
            for (int i = 0; i < Rounds; ++i) {
                const Delegate<float> passing = [](float) {};
                Loader::OnLoadProgressChange().Add(passing);
                Loader::OnLoadProgressChange().Add(kept);
                Loader::OnLoadProgressChange().Remove(passing);
                Loader::OnLoadProgressChange().Remove(kept);
            }
            Loader::OnLoadProgressChange().Add(kept);
            --subscribing;
        });
    }
    while (subscribing > 0) Loader::ChangeLoadProgress(0.5F);
    // Clearing the vector joins the threads, so the list of handlers is settled before the
    // counters are reset and the final raise is counted.
    subscribers.clear();

    heard.fill(0);
    Loader::ChangeLoadProgress(1);
    EXPECT_EQ(Loader::OnLoadProgressChange().Count(), before + Threads);
    EXPECT_THAT(heard, testing::Each(1));
}

}  // namespace
