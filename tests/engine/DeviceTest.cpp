/*
 * Checks what the game keeps on the device and what it lets in from outside. The storage tests
 * share one pattern: save a value, damage or interrupt the files, launch again over the same data
 * folder and see which value comes back. They rely on two files, the current save and the one
 * before it, which stands in when the current one cannot be read. The remaining tests cover links
 * and resource paths, web requests against a local server, and touches or keys that begin and end
 * between two frames.
 */
#include <csignal>
#include <set>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

class DeviceTest : public GameTest {
protected:
    std::filesystem::path File(const char* name) const { return options.dataFolder / name; }

    void SaveStars(int stars) {
        Preferences::SetInt("stars", stars);
        Preferences::Save();
    }
};

TEST_F(DeviceTest, PreferencesOutliveTheLaunchAndKeepTheirTypes) {
    LaunchBare();
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 1);
    Preferences::SetString("text", "ёж");
    // The second launch has to read the values from disk. Asking for another type gives the
    // fallback, even for the float 1, which would fit an int.
    LaunchBare();

    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 1);
    EXPECT_EQ(Preferences::GetString("text"), "ёж");
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("text", -1), -1);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
}

TEST_F(DeviceTest, AnUnreadableSaveIsSetAsideAndThePreviousOneUsed) {
    LaunchBare();
    SaveStars(1);
    // The second save moves the first to the previous file, so 1 is the value to fall back on
    // below.
    SaveStars(2);
    int number = 0;
    // An empty file, one cut short, and valid JSON that is not an object.
    for (const char* garbage : {"", "{\"stars\": 2", "[2]"}) {
        Quit();
        WriteFileAtomically(File("preferences.json"), garbage);
        LaunchBare();
        EXPECT_EQ(Preferences::GetInt("stars"), 1);
        // Each bad file gets the next number, from 1 to 3, so none replaces an earlier one. The
        // log count also adds up across the launches.
        const std::string aside = "preferences.unreadable-" + std::to_string(++number) + ".json";
        EXPECT_EQ(ReadFile(File(aside.c_str())), garbage);
        EXPECT_EQ(Logged("is unreadable"), number);
    }
}

TEST_F(DeviceTest, ASaveWritesOnlyWhatChangedAndRestoresAnUnreadableFile) {
    LaunchBare();
    SaveStars(1);
    // Written by hand, so that a write by the game would show.
    const std::string byHand = R"({"stars": 1})";
    WriteFileAtomically(File("preferences.json"), byHand);
    // Set but not saved. The next call goes back to 1 before it saves, so nothing differs from the
    // file and it is left alone.
    Preferences::SetInt("stars", 2);
    SaveStars(1);
    EXPECT_EQ(ReadFile(File("preferences.json")), byHand);
    SaveStars(2);
    EXPECT_NE(ReadFile(File("preferences.json")), byHand);

    // The previous save is taken up in its place, and written back although nothing is set.
    Quit();
    WriteFileAtomically(File("preferences.json"), "{");
    LaunchBare();
    Preferences::Save();
    Quit();
    // With the previous file gone, the 1 read below can only come from the main file, which proves
    // that Save wrote it back.
    std::filesystem::remove(File("preferences.previous.json"));
    LaunchBare();
    EXPECT_EQ(Preferences::GetInt("stars"), 1);
    EXPECT_EQ(Logged("is unreadable"), 1);
}

TEST_F(DeviceTest, AFullDiskLosesNothingAndTheNextSaveCatchesUp) {
    LaunchBare();
    SaveStars(1);
    const auto saved = ReadFile(File("preferences.json"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 5 bytes, less than any save here needs. Only the soft limit changes, since
    // a process without privileges could not raise a lowered hard limit again.
    const rlimit full{5, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveStars(2);
    SaveStars(3);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    // Two saves fail in a row, but the error is logged once.
    EXPECT_EQ(TakeErrors("Cannot save"), 1);
    EXPECT_EQ(ReadFile(File("preferences.json")), saved);
    // Save is not called again after the limit is lifted, so the restart itself has to carry the 3
    // over.
    LaunchBare();
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
}

/// Runs `work` in a copy of this process, and kills that as it enters or leaves its system call number
/// `stops`. False when the work was done before that.
bool KillAfterSystemCalls(int stops, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        // The copy stops itself here, so the parent can take control before any of the work has
        // run.
        raise(SIGSTOP);
        work();
        // Leaves without exit handlers or static destructors, which belong to the test process and
        // must not run twice.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    // Each turn lets the child run to the next entry to or exit from a system call, so one call
    // takes two stops. With `stops` at 0 the child dies before its work starts.
    for (int stop = 0; stop < stops && WIFSTOPPED(status); ++stop) {
        // Where tracing is forbidden the child stays stopped and is killed below, so the result is
        // true at each step. The caller's limit on steps ends that.
        if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) break;
        waitpid(child, &status, 0);
    }
    if (!WIFSTOPPED(status)) return false;
    kill(child, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(child, &status, 0);
    return true;
}

TEST_F(DeviceTest, KilledAtAnyStepOfASaveTheNextLaunchHasTheOldValuesOrTheNew) {
    constexpr int MostSteps = 500;
    std::set<int> found;
    // Each round kills one stop later than the last, and the loop ends with the first child that
    // finishes its save.
    for (int step = 0, killed = 1; killed != 0; ++step) {
        ASSERT_LT(step, MostSteps) << "this system does not let a process be traced";
        LaunchBare();
        SaveStars(1);
        // The copy has its own memory, so this process still holds 1, as saved, and the files
        // alone carry what the child did.
        killed = KillAfterSystemCalls(step, [this] { SaveStars(2); });
        LaunchBare();
        if (killed != 0) found.insert(Preferences::GetInt("stars"));
    }
    // Both values must turn up, which shows that the kills fell before the change took effect as
    // well as after it.
    EXPECT_EQ(found, (std::set{1, 2}));
    EXPECT_EQ(Logged("is unreadable"), 0);
}

TEST_F(DeviceTest, OutsideTextCannotReachFilesOrPrograms) {
    LaunchBare();
    EXPECT_TRUE(Resources::Find("settings/services.json"));
    // This path leads to the very file found above, so it is the ".." that is refused.
    EXPECT_FALSE(Resources::Find("settings/../settings/services.json"));
    EXPECT_FALSE(Resources::Find("/etc/passwd"));

    for (const char* link : {"file:///etc/passwd", "--help", "https://example.org/"}) Device::OpenUrl(link);
    EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"https://example.org/"});
    EXPECT_EQ(TakeErrors("Not a web or store link"), 2);
}

TEST_F(DeviceTest, WebRequestsEndWithABodyOrAReason) {
    LoopbackServer server;
    server.Answer("/fine", "hello");
    server.Answer("/broken", "sorry", 500);
    server.Answer("/huge", std::string(5000, 'x'));
    server.NeverAnswer("/silent");
    LaunchBare();

    // Every kind of character that a query value may hold comes back whole.
    const std::string value = "a&b=c d+e/f?g#h%i~j-k.l_m \u00fc\u043a";
    for (const auto& [url, error] : {std::pair{server.Url() + "/fine?q=" + WebRequest::Escape(value), ""},
                                     std::pair{server.Url() + "/broken", "HTTP status 500"},
                                     std::pair{server.Url() + "/huge", "The answer is too large"},
                                     std::pair{std::string("file:///etc/passwd"), "Unsupported protocol"}}) {
        const WebRequest request(url, {.maxBytes = 1000});
        ASSERT_TRUE(Until([&] { return request.IsDone(); }));
        EXPECT_EQ(request.Error(), error);
        // The body is the expected one exactly when there is no error, so a failed request must
        // not pass off its answer as a good one.
        EXPECT_EQ(request.Body() == "hello", request.Error().empty());
    }
    EXPECT_EQ(server.Requests().front().query.at("q"), value);

    // The timeout of 0.1 seconds runs out within the 0.2 waited below. The other request keeps the
    // default and is still open when the game quits, which has to end it.
    const WebRequest silent(server.Url() + "/silent", {.timeoutSeconds = 0.1F});
    const WebRequest leftBehind(server.Url() + "/silent");
    Seconds(0.2);
    EXPECT_EQ(silent.Error(), "Request timeout");
    Quit();
    EXPECT_TRUE(leftBehind.IsDone());
}

TEST_F(DeviceTest, TheQuickestTapIsSeenWholeAndTheBackgroundCancelsTouches) {
    LaunchBare();
    // Everything up to the next Frames call happens between two frames. Finger 1 and the key must
    // still show their start in one frame and their end in the next.
    Input::PressFinger(1, {5, 5});
    Input::PressFinger(2, {9, 9});
    Input::LiftFinger(1);
    Input::PressKey(KeyCode::Space);
    Input::ReleaseKey(KeyCode::Space);

    Frames();
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::WentDown(KeyCode::Space));
    Frames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(5, 5));
    EXPECT_TRUE(Input::WentUp(KeyCode::Space));

    Application::Current().SetInBackground(true);
    Frames();
    // Finger 1 has ended and is gone. Finger 2 was never lifted, so it is the one cancelled.
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
