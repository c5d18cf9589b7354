#include "devtools/TestHelper.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "audio/AudioController.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/services/ServiceContainer.h"

namespace devtools {

using namespace engine;
using ZUB::AdType;
using ZUB::ADS::AdsManager;
using TestHelper = HiddenInformation::TestHelper;

namespace {

constexpr float Margin = 5;

std::string InterstitialState() {
    const float delay = AdsManager::GetInterDelayLeft();
    if (delay != 0) return fmt::format("{:.1f} sec delay", delay);
    return AdsManager::IsAdReady(AdType::Interstitial) ? "Ready" : "Loading";
}

std::string FrameRate(int fps) {
    constexpr int Poor = 15;
    constexpr int Smooth = 50;
    const std::string text = fmt::format(" FPS: {}", fps);
    return fps >= Smooth ? text : (fps < Poor ? "<color=red>" : "<color=orange>") + text + "</color>";
}

}  // namespace

TestHelper* TestHelper::Find() { return ZUB::ServiceContainer::gameObject().Get<TestHelper>(); }

void TestHelper::OnEnable() {
    Gui::OnEnable();
    const Vec2 screen = Screen::Size();
    mainBtnRect = {0.01F * screen.x, 0.5F * screen.y, 0.065F * std::max(screen.x, screen.y),
                   0.06F * std::min(screen.x, screen.y)};
    systemInfoRect = {Margin, 0, 0.5F * screen.x, 0.5F * screen.y};
    fontSize = std::trunc(mainBtnRect.height / 2);
    Log::OnMessage().Add({this, &TestHelper::HandleLog});
    AdsManager::OnInterstitialShown().Add({this, &TestHelper::AdsManager_OnInterstitialShown});
    AdsManager::OnRewardedShown().Add({this, &TestHelper::AdsManager_OnInterstitialShown});
}

void TestHelper::OnDisable() {
    Gui::OnDisable();
    CloseErrors();
    Log::OnMessage().Remove({this, &TestHelper::HandleLog});
    AdsManager::OnInterstitialShown().Remove({this, &TestHelper::AdsManager_OnInterstitialShown});
    AdsManager::OnRewardedShown().Remove({this, &TestHelper::AdsManager_OnInterstitialShown});
}

void TestHelper::HandleLog(LogLevel type, std::string_view message) {
    constexpr std::size_t TraceLines = 3;
    if (type != LogLevel::Error) return;
    ++errorsCount;
    const auto lines = Split(message, '\n');
    const auto isTrace = [](std::string_view line) {
        return line.empty() || line.starts_with(' ') || line.starts_with('\t');
    };
    auto trace = lines.end();
    while (trace - lines.begin() > 1 && isTrace(*(trace - 1))) --trace;
    const std::size_t textLength = trace == lines.end() ? message.size() : trace->data() - message.data() - 1;
    errorsList += fmt::format("-- {}\n", message.substr(0, textLength));
    std::size_t shown = 0;
    for (; trace != lines.end() && shown < TraceLines; ++trace) {
        if (Trim(*trace).empty()) continue;
        errorsList += fmt::format(" > {}\n", Trim(*trace));
        ++shown;
    }
    errorsList += '\n';
}

void TestHelper::LateUpdate() {
    DragMainButton();
    if (Time::Real() <= nextUpdateTime) return;
    nextUpdateTime = Time::Real() + 1;
    // The nudge keeps a frame of exactly 1/60 s, which a float cannot hold, from reading as 59.
    if (Time::RealDelta() > 0) lastFPS = static_cast<int>(1.0001F / Time::RealDelta());
    if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
    if (open) totalSystemInfo = DescribeSystem();
}

void TestHelper::DragMainButton() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    const Vec2 pointer{touch.position.x, Screen::Size().y - touch.position.y};
    if (touch.phase == TouchPhase::Began && mainBtnRect.Contains(pointer)) {
        startTouch = mainBtnRect.Center() - pointer;
        drag = true;
    }
    if (touch.IsOver()) drag = false;
    if (!drag) return;
    const Vec2 corner = pointer + startTouch - mainBtnRect.Size() / 2.0F;
    mainBtnRect.x = corner.x;
    mainBtnRect.y = corner.y;
}

std::string TestHelper::DescribeSystem() const {
    const auto seconds = static_cast<int>(Time::Real());
    const std::string banner = AdsManager::GetBannerVisible()
                                   ? fmt::format("{} sec visible", bannerVisibleTime)
                                   : fmt::format("HIDDEN (Total {} sec)", bannerVisibleTime);
    return fmt::format(
        "Scene: <b>{}</b> : {:.0f} sec\nInter: {} (Count {}) {}\nBanner: {}\nTime: {:02}:{:02}{}",
        SceneDirector::Active().Name(), SceneDirector::SecondsSinceLoad(), InterstitialState(),
        interShownCount, AdsManager::GetInfoLastActiveAd(AdType::Interstitial), banner, seconds / 60,
        seconds % 60, FrameRate(lastFPS));
}

void TestHelper::OnGui() {
    constexpr float Gap = 3;
    if (openErrorsLog) return DrawErrors();
    if (Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS), fontSize)) open = !open;
    if (open) {
        Label(systemInfoRect, totalSystemInfo, fontSize);
        DrawTimeSlider();
    }
    const Rect errorsButton{mainBtnRect.x, mainBtnRect.Max().y + Gap, 2 * mainBtnRect.width,
                            mainBtnRect.height};
    if (errorsCount > 0 && Button(errorsButton, fmt::format("ERRORS: {}", errorsCount), fontSize))
        OpenErrors();
}

void TestHelper::DrawTimeSlider() {
    constexpr float ScalePerStep = 0.5F;
    constexpr float StepCount = 6;
    Rect area{mainBtnRect.x + 1.1F * mainBtnRect.width, mainBtnRect.y, 3 * mainBtnRect.width,
              mainBtnRect.height};
    const float shown = Time::Scale() / ScalePerStep;
    const float chosen = Slider(area, "Time scale", shown, 0, StepCount);
    if (chosen != shown) {
        Time::SetScale(std::trunc(chosen) * ScalePerStep);
        if (!std::exchange(firstChange, true)) {
            for (auto& group : audio::AudioController::GetGroups()) group.HandleTimeScale(true);
        }
    }
    area.y -= mainBtnRect.height;
    Label(area, fmt::format("<b>Scale x{}</b>", Time::Scale()), fontSize);
}

void TestHelper::OpenErrors() {
    errorContent = errorsList;
    Log::Info(fmt::format("Font size = {}", fontSize));

    // Measured as it will be drawn, so that the newest error is within reach at any font size.
    errorContentRect = {0, 0, 0.95F * Screen::Size().x, Screen::Size().y};
    TextLayout layout;
    layout.Set(errorContent, {.font = Font::BuiltIn, .size = fontSize}, errorContentRect);
    errorContentRect.height = std::max(errorContentRect.height, layout.Extent().y);
    scrollPosition = errorContentRect.height;

    eventSystem = EventSystem::Current();
    if (eventSystem) eventSystem->SetEnabled(false);
    openErrorsLog = true;
}

void TestHelper::DrawErrors() {
    constexpr float ScrollStrip = 20;
    const Rect view{Margin, 0, Screen::Size().x - 3 * Margin, Screen::Size().y};
    scrollPosition = BeginScrollView(view, scrollPosition, errorContentRect.height);
    const Rect closer{0, 0, errorContentRect.width - ScrollStrip, errorContentRect.height};
    if (InvisibleButton(closer, "Error list")) CloseErrors();
    Label(errorContentRect, errorContent, fontSize);
    EndScrollView();
}

void TestHelper::CloseErrors() {
    errorContent.clear();
    if (eventSystem) std::exchange(eventSystem, nullptr)->SetEnabled(true);
    openErrorsLog = false;
}

}  // namespace devtools
