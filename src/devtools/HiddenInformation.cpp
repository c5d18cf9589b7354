/*
 * Counts clicks on an object and, after enough of them, swaps the active scene for an empty one
 * that holds the developer windows. Touches found in Update and pointer clicks feed the same
 * count. The name of the scene left behind travels from window to window, until ReturnToScene
 * loads it again.
 */
#include "devtools/HiddenInformation.h"

#include "ads/AdsManager.h"
#include "ads/banner/BannerLifecycle.h"
#include "devtools/window/AccessWindow.h"
#include "devtools/window/HiddenWindow.h"
#include "engine/device/Device.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utilities/Utils.h"

namespace devtools {

using namespace engine;
using ZUB::ServiceFade;

namespace {

constexpr float SeriesSeconds = 8;
constexpr float RevealSeconds = 0.5F;

/// Without `bannerVisible` the banner follows its usual rule.
void Reveal(std::optional<bool> bannerVisible) {
    // The access window passes false to keep the banner away; ShowWindow passes no value and so
    // lifts that override.
    ZUB::ADS::AdsManager::smallBannerLifecycle().OverrideSettings(bannerVisible, ZUB::AdPosition::Undefined,
                                                                  {});
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, RevealSeconds);
}

}  // namespace

void HiddenInformation::Update() {
    const Camera* camera = Camera::Current();
    auto* collider = Owner().Get<Collider>();
    if (!camera || !collider) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && !EventSystem::IsOverUi(touch.position) &&
            collider->Contains(camera->ScreenToWorldPoint(touch.position))) {
            CountClick();
        }
    }
}

void HiddenInformation::CountClick() {
    if (!active) return;
    // Only the first click starts the timer, and later ones do not extend it: all six must fall
    // within the same 8 seconds. The sixth raises the count to 6, past the limit of 5.
    if (clicksInRow == 0) {
        seriesEnd =
            ZUB::DelayedCallHandler::Invoke({this, &HiddenInformation::ClearCountClicks}, SeriesSeconds);
    }
    if (++clicksInRow <= required_clicks) return;
    // Otherwise the old timer could clear the count in the middle of a new series.
    seriesEnd.Stop();
    ClearCountClicks();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    // Copied before the new scene is created and this one unloaded, as the way back needs it.
    const std::string leftScene = SceneDirector::Active().Name();
    SceneDirector::CreateEmpty(sceneName);
    // Covers the screen at once while the scenes change; both branches below end in Reveal, which
    // uncovers it.
    ServiceFade::FadeScreen(1, 0);
    ServiceFade::ShowLoadingUI();
    SceneDirector::Unload(leftScene);
    Object::Create("Camera").Add<Camera>().background = Color::Bytes(140, 57, 57);

    // The editor goes straight to the developer window; elsewhere ShowWindow is handed to the
    // access window.
    if (ZUB::Utils::isEditor()) return ShowWindow(leftScene);
    const std::string passValue = Device::ServiceSetting("access_code");
    DeveloperCanvas::Open<AccessWindow>(passValue, &ShowWindow, leftScene);
    Reveal(false);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    DeveloperCanvas::Open<HiddenWindow>(backToSceneName);
    Reveal(std::nullopt);
}

void HiddenInformation::ReturnToScene(const std::string& backToSceneName) {
    constexpr float BannerDelay = 1;
    ZUB::ADS::AdsManager::ResetLastInterstitialTime();
    SceneDirector::Load(backToSceneName);
    ZUB::DelayedCallHandler::Invoke(&ZUB::ADS::AdsManager::RefreshSmallBannerForCurrentScene, BannerDelay,
                                    /*realtime=*/false,
                                    /*undestroyable=*/true);
}

}  // namespace devtools
