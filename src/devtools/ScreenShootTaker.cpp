#include "devtools/ScreenShootTaker.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/ui/KeyListener.h"

namespace ZUB::Utility {

using namespace engine;

namespace {

std::string AnnounceShot() {
    const std::tm now = Device::LocalTime();
    std::string name = fmt::format("Sccreenshot_{:02}-{:02}-{:02}", now.tm_hour, now.tm_min, now.tm_sec);
    Log::Info("Screen shot taken: " + name);
    return name;
}

void Capture(const std::string& name, const ScreenResolution& resolution, bool landscape) {
    std::error_code reportedByTheCapture;
    std::filesystem::create_directories(Device::DataFolder(), reportedByTheCapture);
    Screen::CaptureTo(Device::DataFolder() / (name + resolution.ToString(landscape) + ".png"),
                      resolution.scale);
}

}  // namespace

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(KeyCode resizedCapture, KeyCode notResizedCapture,
                                                           bool lockingAspects) {
    auto taker = std::make_shared<ScreenShootTaker>();
    taker->lockingAspects = lockingAspects;
    if (notResizedCapture == KeyCode::None) return taker;
    taker->resizedCaptureHotkey = resizedCapture;
    taker->defaultCaptureHotkey = notResizedCapture;
    KeyListener::AddKey(resizedCapture, [taker](KeyCode key) { taker->TakeScreenShot(key); });
    KeyListener::AddKey(notResizedCapture, [taker](KeyCode key) { taker->TakeDefaultScreenShot(key); });
    return taker;
}

void ScreenShootTaker::TakeScreenShot(KeyCode key) {
    if (key != resizedCaptureHotkey || !canGetShot) return;
    canGetShot = false;
    CoroutineHandler::Start(ScreenCaptureAction(shared_from_this()));
}

void ScreenShootTaker::TakeDefaultScreenShot(KeyCode key) const {
    // The shot is of the whole window, bars and all.
    const Vec2 window = Screen::WindowSize();
    if (key == defaultCaptureHotkey)
        Capture(AnnounceShot(), {static_cast<int>(window.x), static_cast<int>(window.y)}, true);
}

Routine ScreenShootTaker::ScreenCaptureAction(std::shared_ptr<ScreenShootTaker> taker) {
    const std::string name = AnnounceShot();
    Guarded([&] { taker->OnScreenShutter.Invoke(true); });
    // The window comes back to its own size, which may hold bars beside the view.
    const auto width = static_cast<int>(Screen::WindowSize().x);
    const auto height = static_cast<int>(Screen::WindowSize().y);
    const float aspect = Screen::Size().x / Screen::Size().y;
    const bool landscape = aspect > 1;
    co_yield Wait::EndOfFrame();

    const std::vector<ScreenResolution> series = taker->resolutions;
    for (const ScreenResolution& resolution : series) {
        if (!resolution.SetScreen(aspect, landscape, taker->lockingAspects)) continue;
        co_yield Wait::EndOfFrame();
        Capture(name, resolution, landscape);
        co_yield Wait::EndOfFrame();
    }

    Screen::SetResolution(width, height);
    Guarded([&] { taker->OnScreenShutter.Invoke(false); });
    taker->canGetShot = true;
}

}  // namespace ZUB::Utility
