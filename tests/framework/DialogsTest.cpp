/*
 * Opens dialog panels, warnings and service messages in running scenes and checks what stays on
 * screen and which callbacks ran. Time is stepped by hand, so a tap can be placed before, during
 * or after an animation, and many results here depend on that. Answers are collected in the notes
 * list, which shows both their order and any that came twice.
 */
#include "engine/device/Device.h"
#include "engine/ui/Graphics.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/ui/DialoguePanel.h"
#include "framework/ui/Reachability.h"
#include "framework/ui/ServiceMessage.h"
#include "framework/ui/WarningPanel.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using testing::ElementsAre;

namespace {

// Clear of the Sheet and of a warning's own parts, so a tap here counts as one outside.
constexpr Vec2 Corner{10, 10};

class Dialogs : public FrameworkTest {
protected:
    // The fields are written after a comma inside the DialoguePanel object, so at least one must
    // be given for the JSON to stay valid.
    DialoguePanel& StartWithDialog(std::string_view fields) {
        Start(fmt::format(R"([{{"name": "Dialog", "components": {{"Canvas": {{}}, "DialoguePanel":
            {{"pannel": "Sheet", "blocker": "Blocker", "contains_external_links": true, {}}}}}, "children": [
          {{"name": "Blocker", "components": {{"Rect": {{"stretch": true}}, "Image": {{}}}}}},
          {{"name": "Sheet", "components": {{"Rect": {{"size": 300}}, "Image": {{}}}}}}]}}])",
                          fields));
        return Find("Dialog").Require<DialoguePanel>();
    }

    /// What the warning panel or the service message on screen says; empty when there is none.
    static std::string Message() { return IsActive("Message") ? Find("Message").Require<Text>().text : ""; }

    /// Long enough for a warning panel to grow in or to go.
    void Animate() { Seconds(0.6); }
};

TEST_F(Dialogs, TheBlockerClosesAPanelButNotWhileItGrows) {
    DialoguePanel& dialog = StartWithDialog(R"("anim_duration": 0.2)");
    dialog.OnVisibleChanged.Add([&](bool on) { notes.emplace_back(on ? "on" : "off"); });
    EXPECT_FALSE(IsActive("Blocker"));

    dialog.TogglePannel();
    // Falls within the 0.2 seconds of growth and is ignored; the wait after it outlasts the
    // growth.
    TapAt(Corner);
    Seconds(0.25);
    Tap("Sheet");
    EXPECT_TRUE(dialog.isVisible());

    TapAt(Corner);
    EXPECT_FALSE(dialog.isVisible());
    // The panel stops being visible at once, while the off is announced when the closing animation
    // has ended.
    EXPECT_THAT(notes, ElementsAre("on"));
    Seconds(0.25);
    EXPECT_THAT(notes, ElementsAre("on", "off"));
    EXPECT_FALSE(IsActive("Blocker"));
}

TEST_F(Dialogs, ACoveredPanelClosesOrWaitsItsTurn) {
    for (const bool closes : {true, false}) {
        StartWithDialog(fmt::format(R"("disable_on_overlap_view": {})", closes)).TogglePannel();
        Animate();
        WarningPanel::Show("Above", false);
        Animate();
        // Both kinds hide under the warning. The difference shows once it is gone: with true the
        // panel has closed for good, with false it comes back.
        EXPECT_FALSE(IsActive("Sheet"));
        WarningPanel::Hide();
        Animate();
        EXPECT_EQ(IsActive("Sheet"), !closes);
    }
}

TEST_F(Dialogs, APanelThatIsCoveredFromTheStartLeavesNoBlockerBehind) {
    DialoguePanel& dialog = StartWithDialog(R"("disable_on_overlap_view": true)");
    AdsInterop::ShowInterstitialAd();
    dialog.TogglePannel();
    AdsInterop::InterstitialClosed();
    Animate();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(IsActive("Blocker"));
}

TEST_F(Dialogs, AWarningReportsEachAnswer) {
    Start();
    WarningPanel::Show("Sure?", true)
        .SetImage(Sprite::Find("ui/gift"))
        .SetToggle("Always", [this](bool on) { notes.emplace_back(on ? "on" : "off"); })
        .OnAccept(Note("yes"), false)
        .OnCancel(Note("no"))
        .OnFadeClick(Note("outside"), false);
    Animate();
    // Message answers nothing, Choice turns the toggle from on to off, and Picture counts as an
    // accept, hence the second yes. The false given to OnAccept keeps the panel open between the
    // taps.
    for (const char* part : {"Message", "Choice", "Accept", "Picture"}) Tap(part);
    TapAt(Corner);
    EXPECT_EQ(WarningPanel::agent()->TryGetToggleValue(), false);
    Tap("Cancel");
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_THAT(notes, ElementsAre("off", "yes", "yes", "outside", "no"));
}

TEST_F(Dialogs, AClosingWarningTakesNoSecondAnswer) {
    Start();
    WarningPanel::Show("Sure?", true)
        .OnAccept(Note("yes"))
        .OnCancel(Note("no"))
        .OnFadeClick(Note("outside"), true);
    Animate();
    Tap("Cancel");
    // The panel is still going when this tap and the next two come, and they must add no note.
    Tap("Cancel");
    Tap("Accept");
    TapAt(Corner);
    EXPECT_THAT(notes, ElementsAre("no"));
}

TEST_F(Dialogs, WarningsStackAndCloseOnRealTime) {
    Start();
    const Ref<WarningPanel> first = WarningPanel::Show("First", false);
    // Hands back the panel already open instead of stacking a new one, and leaves its text as it
    // was.
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), first.Get());
    WarningPanel::Show("Second", false).HideMessage(3);
    PauseManager::SetPause(true);
    // The pause does not stop the countdown: at 2.9 seconds of 3 the second warning is still up,
    // and at 3.7 it has also finished closing.
    Seconds(2.9);
    EXPECT_EQ(Message(), "Second");
    Seconds(0.8);
    EXPECT_EQ(Message(), "First");

    WarningPanel::Hide();
    Animate();
    EXPECT_FALSE(first);
}

TEST_F(Dialogs, ACloseDelayOfMinusTenOrLessIsNoTimedClose) {
    Start();
    for (const float delay : {-10.0F, -25.0F}) {
        // The later call replaces the one second set before it; were that still running, the panel
        // would be gone within the 3 seconds.
        WarningPanel::Show("Kept", false).HideMessage(1).HideMessage(delay);
        Seconds(3);
        EXPECT_EQ(Message(), "Kept") << delay;
        WarningPanel::Hide();
        Animate();
    }
    // Negative but above -10, so the panel closes without a wait.
    WarningPanel::Show("Gone", false).HideMessage(-9);
    Animate();
    EXPECT_EQ(Message(), "");
}

TEST_F(Dialogs, TheUpdatePresetLeadsToTheStoreOnAndroidOnly) {
    for (const Platform platform : {Platform::Android, Platform::Desktop}) {
        options.platform = platform;
        Start();
        WarningPanel::ShowUpdateApplication();
        Animate();
        Tap("Accept");
        // On Android the warning stays open after the store is opened; on the desktop Accept
        // closes it and opens nothing.
        EXPECT_EQ(WarningPanel::IsShown(), platform == Platform::Android);
        EXPECT_EQ(Device::OpenedUrls().size(), platform == Platform::Android ? 1 : 0);
    }
}

TEST_F(Dialogs, MissingTemplatesFailNoCaller) {
    HideShippedResources();
    LaunchBare();
    WarningPanel& panel =
        WarningPanel::ShowPleaseWait().SetTitle("A").SetToggle("B").SetImage({}).SetProgress(1);
    // Without its templates the panel still takes the chained calls, and with no toggle to read
    // the value is empty rather than false.
    EXPECT_EQ(panel.OnAccept({}).OnCancel({}).HideProgressIndicator().TryGetToggleValue(), std::nullopt);
    WarningPanel::Hide();
    EXPECT_FALSE(WarningPanel::IsShown());

    ServiceMessage::Show("C", 1).SetPosition(TextAnchor::LowerCenter);
    ServiceMessage::Hide();
    Seconds(2);
    EXPECT_TRUE(IsActive("ServiceContainer"));
}

TEST_F(Dialogs, ANewServiceMessageCancelsTheTimedHide) {
    Start();
    ServiceMessage::Show("Brief", 1);
    ServiceMessage::Show("Lasting");
    // Twice the delay of the first message, whose pending hide would otherwise take the second one
    // down.
    Seconds(2);
    EXPECT_EQ(Message(), "Lasting");
    ServiceMessage::Hide(1);
    Seconds(1.1);
    EXPECT_EQ(Message(), "");
}

TEST_F(Dialogs, EscapeTogglesTheQuitQuestionExceptDuringASceneChange) {
    Start(R"([{"name": "Menu", "components": {"QuitMenu": {}}}])");
    Press(KeyCode::Escape);
    EXPECT_EQ(Message(), "Do you want to quit ?");
    Press(KeyCode::Escape);
    // Comes while the question is closing and does not open it again.
    Press(KeyCode::Escape);
    Animate();
    EXPECT_EQ(Message(), "");

    Press(KeyCode::Escape);
    Loader::SwitchToScene("MainMenu");
    Press(KeyCode::Escape);
    // The switch is under way, so the key does not close the question; it is gone once the new
    // scene has settled.
    EXPECT_TRUE(WarningPanel::IsShown());
    Settle();
    Animate();
    EXPECT_EQ(Message(), "");

    Press(KeyCode::Escape);
    Animate();
    EXPECT_FALSE(Application::Current().WantsToQuit());
    Tap("Accept");
    EXPECT_TRUE(Application::Current().WantsToQuit());
}

TEST_F(Dialogs, AWaitForTheNetworkSaysWhatItWaitsFor) {
    Start(R"([{"name": "Plug"}, {"name": "Watch", "components": {"NoInternetPlug": {"plug": "Plug"}}}])");
    EXPECT_FALSE(IsActive("Plug"));
    Device::SetNetwork(Reachability::NotReachable);
    NetworkReachabilityHandler::isUseWiFiOnly() = true;
    CoroutineHandler::Start(Wait(NetworkReachabilityHandler::WaitAllowLoading()), Note("online"));
    Seconds(1.1);
    EXPECT_EQ(Message(), "Waiting for network connection");
    EXPECT_TRUE(IsActive("Plug"));

    Device::SetNetwork(Reachability::Carrier);
    Animate();
    EXPECT_EQ(Message(), "Recommended to use WiFi only");
    // Changing the toggle does not end the wait; the accept below does.
    Tap("Choice");
    EXPECT_THAT(notes, ElementsAre());
    Tap("Accept");
    Animate();
    EXPECT_THAT(notes, ElementsAre("online"));
    EXPECT_EQ(Message(), "");
}

}  // namespace
