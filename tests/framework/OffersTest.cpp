/*
 * Exercises scene offers, loadables and error handling by running the framework through the
 * FrameworkTest fixture. A test starts the game, registers offers or loadables with the loader,
 * switches scenes and then steps time until the transition settles. What happened is read back
 * from the recorded notes, the logged errors and the scene that ended up active. Small scripted
 * offers and coroutines stand in for real ads, downloads and failures, so each test decides
 * exactly when something replies, finishes or throws.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphics.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::SceneManagement;
using testing::ElementsAre;

namespace {

using Offers = FrameworkTest;
using Loadables = FrameworkTest;
using Failures = FrameworkTest;

/// Does something when it is asked, and gives a fixed reply.
struct ScriptedOffer final : ISceneOffer {
    // The action runs first and the reply is returned after it, so an action that throws gives no
    // reply at all.
    ScriptedOffer(int rank, Action asked, OfferReply reply)
        : rank(rank), asked(std::move(asked)), reply(reply) {}

    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return true; }
    int priority() const override { return rank; }
    SceneSet ScenesList() const override { return {}; }
    OfferReply TryShow(const std::string& /*current*/, const std::string& /*target*/) override {
        asked();
        return reply;
    }

    int rank;
    Action asked;
    OfferReply reply;
};

// The default reply, Skipped, lets the search go on to lower priorities, so an offer that only
// takes a note can observe the order without ending it.
void AddOffer(int priority, const Action& asked, OfferReply reply = OfferReply::Skipped) {
    SceneLoaderBase::AddOffer(std::make_shared<ScriptedOffer>(priority, asked, reply));
}

struct PosterOffer final : SceneOfferBase {
    int priority() const override { return 50; }
    SceneSet ScenesList() const override { return {"MainMenu"}; }
    std::string OfferScene() const override { return "Poster"; }
};

// By priority the offers are 80 (notes "first"), 60 (throws), 50 (notes "second"), 0 (starts an
// ad) and -300 (must not be reached). They are added in a different order, so the notes prove
// sorting by priority and not by registration.
TEST_F(Offers, AreAskedFromTheHighestPriorityUntilOneStartsAnAd) {
    Start();
    AddOffer(-300, Note("never"));
    AddOffer(50, Note("second"));
    AddOffer(
        0, [] { AdsInterop::ShowInterstitialAd(); }, OfferReply::ShowWithAds);
    // The ShowWithAds reply here is never returned because the action throws first. The loader has
    // to log the error and carry on to priority 50, or "second" would be missing.
    AddOffer(
        60, [] { throw std::runtime_error("broken"); }, OfferReply::ShowWithAds);
    AddOffer(80, Note("first"));

    // Both kinds of transition must ask the offers anew, so each round expects the same two notes
    // and one more error.
    for (const bool viaEmpty : {false, true}) {
        const std::string target = viaEmpty ? "Levels" : "Garage";
        viaEmpty ? Loader::SwitchViaEmpty(target) : Loader::SwitchToScene(target);
        Seconds(3);
        EXPECT_THAT(TakeNotes(), ElementsAre("first", "second"));
        EXPECT_EQ(TakeErrors("SceneLoader ► offer"), 1);
        // The ad is still on screen after three seconds, and the target may become active only
        // once it has closed.
        EXPECT_FALSE(Loader::IsSceneActive(target));

        AdsInterop::InterstitialClosed();
        Settle();
        EXPECT_TRUE(Loader::IsSceneActive(target));
    }
}

// PosterOffer lists MainMenu, the scene being left. Going to Garage from there gives Poster
// instead, and Garage is kept as the suspended scene until the player goes on to it.
TEST_F(Offers, ARedirectSuspendsTheTargetAndRestsForTwoMinutesOfGameTime) {
    AddScene("Poster");
    // The mark is set before Start, and the Poster scene is added before that, since an offer
    // whose scene is absent is not registered.
    game->beforeFirstScene = {[] { InitializeSceneOfferAttribute::Mark<PosterOffer>(); }};
    Start();
    Device::SetNetwork(Reachability::NotReachable);
    EXPECT_EQ(GoTo("Garage"), "Garage");
    Device::SetNetwork(Reachability::Carrier);
    EXPECT_EQ(GoTo("MainMenu"), "MainMenu");
    // Switching from MainMenu to itself is not redirected, even though the current scene is listed
    // and the network is back.
    EXPECT_EQ(GoTo("MainMenu"), "MainMenu");

    EXPECT_EQ(GoTo("Garage"), "Poster");
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "Garage");
    EXPECT_EQ(GoTo(Loader::GetSuspendedSceneName()), "Garage");
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
    // The detour leaves no trace: the previous scene is MainMenu, not Poster.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");

    GoTo("MainMenu");
    // The 130 paused seconds must not count towards the 120 seconds of rest. Only the next 110 and
    // a few short transitions do, so Garage is still reached directly. Ten more seconds and the
    // next transitions pass 120, and the offer redirects again.
    PauseManager::SetPause(true);
    Seconds(130);
    PauseManager::SetPause(false);
    Seconds(110);
    EXPECT_EQ(GoTo("Garage"), "Garage");
    GoTo("MainMenu");
    Seconds(10);
    EXPECT_EQ(GoTo("Garage"), "Poster");
}

// Unlike the redirect test, no Poster scene is added here, so AddOffer leaves the offer out and
// the lookup gives null.
TEST_F(Offers, OneWhoseSceneIsNotInTheBuildIsNotRegistered) {
    Start();
    Loader::AddOffer(std::make_shared<PosterOffer>());
    EXPECT_EQ(Loader::FindOffer<PosterOffer>(), nullptr);
}

TEST_F(Offers, TheScreenStaysAwakeInTheListedScenesOnly) {
    struct AwakeInGarage final : SleeplessSceneBaseOffer {
        SceneSet ScenesList() const override { return {"Garage"}; }
    };
    Start();
    Loader::AddOffer(std::make_shared<AwakeInGarage>());
    GoTo("Garage");
    EXPECT_EQ(Device::SleepTimeout(), Device::NeverSleep);
    // Leaving the listed scene has to bring back the ordinary timeout, not merely stop setting the
    // sleepless one.
    GoTo("Levels");
    EXPECT_EQ(Device::SleepTimeout(), 60);
}

/// Three megabytes that take two seconds.
class Download final : public LoadableObject {
public:
    // 3 << 20 is 3,145,728 bytes, which the loading message shows as 3 Mb.
    Download() : LoadableObject("download") { content_length = std::int64_t{3} << 20; }
    // The cast keeps the division from being an integer one, which would give 0 until the last
    // frame.
    float progress() const override { return static_cast<float>(frames) / AllFrames; }

    static constexpr int AllFrames = 120;
    // A member rather than a local of the coroutine, so that progress() and the tests can read it
    // while the routine is suspended.
    int frames = 0;

private:
    Routine GetInstruction() override {
        for (; frames < AllFrames; ++frames) co_yield Wait::NextFrame();
    }
};

// The attempt is counted before the first yield, so every start is counted although the throw
// comes only after a frame. The counter must outlive the routine, which keeps just the pointer.
Routine Broken(int* attempts) {
    ++*attempts;
    co_yield Wait::NextFrame();
    throw std::runtime_error("broken");
}

// Calls the action once the inner routine has ended, which shows whether a failure inside also
// ends the routine around it.
Routine Around(Routine inner, Action after) {
    co_yield inner;
    after();
}

// Loadables run one after another and share the bar equally. With the first finished and the
// second at 61 of 120 frames, the bar is (1 + 0.508) / 2, about 0.75; side by side at half they
// would give 0.5.
TEST_F(Loadables, ShareTheBarAndReportTheirBytesBeforeTheSceneLoads) {
    Start();
    float bar = 0;
    Loader::OnLoadProgressChange().Add([&](float value) { bar = value; });
    const auto first = std::make_shared<Download>();
    const auto second = std::make_shared<Download>();
    first->LoadForNextScene();
    second->LoadForNextScene();

    Loader::SwitchToScene("Garage");
    ASSERT_TRUE(Until([&] { return second->frames > Download::AllFrames / 2; }));
    EXPECT_NEAR(bar, 0.75F, 0.02F);
    // The message counts the bytes of the loadable now running, not the sum of both.
    EXPECT_EQ(Find("Message").Require<Text>().text, "1.5/3 Mb Please wait, the update is downloading.");
    EXPECT_TRUE(Loader::IsSceneActive("MainMenu"));

    Settle();
    EXPECT_TRUE(second->isDone());
    EXPECT_FALSE(IsActive("Message"));
    EXPECT_TRUE(Loader::IsSceneActive("Garage"));
}

// NeverDone reports itself unfinished for good, so the transition must go on because its routine
// failed and not because isDone() turned true. Two transitions still leave it with one attempt.
TEST_F(Loadables, AFailureSkipsOnlyItsOwnRoutineAndIsNeverRetried) {
    struct NeverDone final : ILoadable {
        std::string identifier() const override { return "never"; }
        bool isDone() const override { return false; }
        float progress() const override { return 0; }
        Routine GetEnumerator() override { return Broken(&attempts); }
        void Dispose() override {}
        int attempts = 0;
    };
    using Enumerator = LoadableObject::LoadableEnumerator;
    Start();
    const auto never = std::make_shared<NeverDone>();
    Loader::AddLoadable(never);
    int others = 0;
    // Only the inner routine fails here, so the outer one resumes and takes its note.
    std::make_shared<Enumerator>(Around(Broken(&others), Note("outer goes on")), "nest")->LoadForNextScene();
    std::make_shared<Enumerator>(Broken(&others), "on its own")->LoadOnZeroScene();

    EXPECT_EQ(GoTo("Garage"), "Garage");
    EXPECT_EQ(GoTo("Levels"), "Levels");
    EXPECT_EQ(never->attempts, 1);
    EXPECT_THAT(notes, ElementsAre("outer goes on"));
    EXPECT_EQ(TakeErrors("SceneLoader ► Loadable"), 2);
    // The first check takes the two errors of the failed loadables, leaving one for the nested
    // routine.
    EXPECT_EQ(TakeErrors("broken"), 1);
}

// A loadable bound to Levels sits out the trip to Garage, and one whose need is cleared before any
// transition does not run at all. Asking for a finished one again is refused with an error.
TEST_F(Loadables, JoinOnlyTheTransitionsThatNeedThem) {
    Start();
    const auto forLevels = std::make_shared<Download>();
    forLevels->SetNecessaryFor({"Levels"});
    const auto withdrawn = std::make_shared<Download>();
    withdrawn->LoadForNextScene().ClearNecessaryAll();

    GoTo("Garage");
    EXPECT_EQ(forLevels->frames, 0);
    GoTo("Levels");
    EXPECT_TRUE(forLevels->isDone());
    EXPECT_EQ(withdrawn->frames, 0);

    forLevels->LoadForNextScene();
    EXPECT_EQ(TakeErrors("LoadableObject already loaded, but you try call LoadForNextScene()."), 1);
    GoTo("Garage");
    EXPECT_EQ(Loader::FindOffer<Download>(), nullptr);
}

// Yields once before throwing, so the failure comes from a resumed coroutine and not from its
// first step.
Routine BrokenData() {
    co_yield Wait::NextFrame();
    throw DataError("broken data");
}

// The same kind of error is planted in five places, and each must catch and log it under its own
// name. The game still reaches Garage, and a later queued call still runs.
TEST_F(Failures, BrokenDataIsLoggedWithItsPlaceAndTheGameGoesOn) {
    Start();
    const Action broken = [] { throw DataError("broken data"); };
    Loader::OnScreenObscured().Add(broken);
    NextFrameCall::Add(broken);
    DelayedCallHandler::Invoke(broken, 0.2F, false, true);
    AddOffer(10, broken);
    std::make_shared<LoadableObject::LoadableEnumerator>(BrokenData(), "broken")->LoadForNextScene();

    EXPECT_EQ(GoTo("Garage"), "Garage");
    NextFrameCall::Add(Note("later"));
    Frames();
    EXPECT_THAT(notes, ElementsAre("later"));
    EXPECT_FALSE(Application::Current().WantsToQuit());
    for (const char* place :
         {"SafeEvent", "NextFramecall", "CoroutineHandler", "SceneLoader ► offer", "SceneLoader ► Loadable"})
        EXPECT_EQ(TakeErrors(fmt::format("{} DataError - broken data", place)), 1) << place;
}

// The contrast to the test above: an error thrown from the same next-frame queue asks the
// application to quit when it comes from building a template. The log must name the file, the
// template and the unknown component.
TEST_F(Failures, OnlyATemplateOrSceneThatCannotBeBuiltEndsTheLaunch) {
    WriteResource("templates/Torn.json", R"({"name": "Torn", "components": {"Unheard": {}}})");
    Start();
    NextFrameCall::Add([] { Template::Find("Torn").Instantiate(); });
    Frames();
    EXPECT_TRUE(Application::Current().WantsToQuit());
    EXPECT_EQ(TakeErrors(R"(templates/Torn.json: "Torn": unknown component "Unheard")"), 1);
}

// The total picks the unit for both numbers. 1536 of 3072 bytes are divided by 1024 to give 1.5/3
// Kb, and 1,000,000,000 / 2^30 is 0.931, shown as 0.93 Gb rather than in megabytes.
TEST(ByteCounts, UseTheUnitOfTheTotal) {
    EXPECT_EQ(LoadableObject::BytesToString(512, 700), "512/700 b");
    EXPECT_EQ(LoadableObject::BytesToString(1536, 3072), "1.5/3 Kb");
    EXPECT_EQ(LoadableObject::BytesToString(1'000'000'000, std::int64_t{1} << 30), "0.93/1 Gb");
}

}  // namespace
