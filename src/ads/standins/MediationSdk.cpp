/*
 * Answers the game's Android calls with C++ lambdas instead of Java. Constructing the installed
 * bridge class creates a PlaceholderAds on a lasting scene object and hands back an object whose
 * methods read and change that instance. Its OnGui draws from the same state and turns button
 * presses into reports. Reports go to the caller's proxies through Reporter, which queues them
 * until the Draw phase and runs them on a second thread.
 */
#include "ads/standins/MediationSdk.h"

#include <array>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/android/AndroidClasses.h"
#include "ads/android/SdkRecords.h"
#include "ads/banner/EditorBannerUtils.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Gui.h"

namespace ZUB::StandIns {
namespace {

using namespace ADS;
using Android::AndroidClasses;
using Android::SdkObject;
using engine::AndroidArguments;
using engine::AndroidObject;
using engine::AndroidValue;
using engine::Json;

constexpr const char* NetworkName = "Placeholder";
constexpr int ServedTypes = 3;

/// Makes calls on another thread while the frame is drawn, so that every run hears them on the same frame.
class Reporter {
public:
    Reporter() {
        engine::Application::Current().OnPhase(engine::Phase::Draw, [this] {
            if (waiting.empty()) return;
            // The exchange empties the queue and gives the thread a batch of its own, so later
            // calls to Send never touch the vector it is reading. Reports of one batch run in the
            // order they were sent.
            thread = std::jthread([reports = std::exchange(waiting, {})] {
                for (const auto& report : reports) report();
            });
        });
        for (const auto phase : {engine::Phase::Output, engine::Phase::Shutdown}) {
            // Assigning an empty jthread joins the running one. The Output phase therefore waits
            // until the reports have been delivered, and Shutdown does the same for a thread that
            // is still running then.
            engine::Application::Current().OnPhase(phase, [this] { thread = {}; });
        }
    }

    static void Send(const SdkObject& proxy, const char* method, const AndroidArguments& arguments = {}) {
        // A null proxy means that nobody listens, and the report is dropped. The lambda copies the
        // proxy and the arguments but only the pointer to the method name, so callers must pass a
        // string that lives on, such as a literal.
        if (proxy) engine::Service<Reporter>().waiting.emplace_back([=] { proxy->Call(method, arguments); });
    }

private:
    std::vector<std::function<void()>> waiting;
    std::jthread thread;
};

/// What stands behind the SDK's bridge object: its state, and the views that it lays over the game.
class PlaceholderAds final : public engine::Gui {
public:
    // A key missing from the start settings makes at() throw, so the bridge is not built with half
    // its state.
    explicit PlaceholderAds(const Json& start)
        : enabledTypes(start.at("adTypes")),
          position(start.at("bPosition")),
          size(start.at("bSizeW"), start.at("bSizeH")) {}

    SdkObject MakeBridge() {
        auto bridge = std::make_shared<AndroidObject>(AndroidClasses::Bridge);
        // Defines a method that takes an ad type as its first argument and returns a value. The
        // answer is captured by copy, because it is called long after this helper has gone.
        const auto ask = [&](const char* name, auto answer) {
            bridge->DefineMethod(
                name, [=](const AndroidArguments& in) { return AndroidValue(answer(Int(in, 0))); });
        };
        ask("isAdReady", [this](int type) { return IsReady(type); });
        ask("isEnabled", [this](int type) { return IsOn(type); });
        // Names the network only for a type that has been shown. The bits in shownTypes are never
        // cleared, so the name stays after the ad closes.
        ask("getLastActiveMediation",
            [this](int type) { return std::string(Has(shownTypes, type) ? NetworkName : ""); });
        ask("getMediationStatus", [this](int type) { return Envelope(type, Status(type)); });
        ask("getMediationOrder", [](int type) { return Envelope(type, {{"name", NetworkName}}); });
        bridge->DefineMethod("getEnabledTypes",
                             [this](const auto&) { return AndroidValue(static_cast<int>(enabledTypes)); });

        // The counterpart of ask for methods without a result: it passes on all the arguments and
        // returns an empty value.
        const auto tell = [&](const char* name, auto act) {
            bridge->DefineMethod(name, [=](const AndroidArguments& in) {
                act(in);
                return AndroidValue();
            });
        };
        tell("addStatusListener", [this](const auto& in) { statusListener = std::get<SdkObject>(in.at(0)); });
        tell("removeStatusListener", [this](const auto&) { statusListener.reset(); });
        tell("show", [this](const auto& in) { Show(Int(in, 0), in.at(1)); });
        tell("hideBanner", [this](const auto&) { bannerWanted = false; });
        tell("setEnabled",
             [this](const auto& in) { Switch(enabledTypes, Int(in, 0), std::get<bool>(in.at(1))); });
        tell("toggleIgnoreMode",
             [this](const auto& in) { Switch(ignoredTypes, Int(in, 0), !Has(ignoredTypes, Int(in, 0))); });
        tell("setBannerSize", [this](const auto& in) { size = {Int(in, 0), Int(in, 1)}; });
        tell("setBannerPosition", [this](const auto& in) { Place(Int(in, 0)); });
        tell("refreshBannerView", [this](const auto& in) {
            Place(Int(in, 0));
            size = {Int(in, 1), Int(in, 2)};
        });
        return bridge;
    }

private:
    // Throws if the argument is missing or is not an int, so a call with the wrong signature fails
    // at once.
    static int Int(const AndroidArguments& arguments, std::size_t index) {
        return std::get<int>(arguments.at(index));
    }
    static bool IsServed(int type) { return type >= 0 && type < ServedTypes; }
    // Type 2 gives 4, while type 3 or -1 gives 0. An unserved type thus matches nothing in Has and
    // changes nothing in Switch, and the shift never gets a negative count.
    static unsigned Bit(int type) { return IsServed(type) ? 1U << static_cast<unsigned>(type) : 0; }
    static bool Has(unsigned types, int type) { return (types & Bit(type)) != 0; }
    static std::string Envelope(int type, const Json& info) {
        // The result has the form {"infos":[info]}, or is an empty string for a type that is not
        // served.
        return IsServed(type) ? Json{{"infos", Json::array({info})}}.dump() : "";
    }

    bool IsOn(int type) const { return Has(enabledTypes, type); }
    bool IsReady(int type) const {
        return IsOn(type) && !Has(ignoredTypes, type) &&
               engine::Device::Network() != engine::Reachability::NotReachable;
    }
    // Only ignoring a type changes its state to Skiped. A disabled or offline type still reports
    // Idle, with ready at 0.
    Json Status(int type) const {
        return {{"type", type},
                {"name", NetworkName},
                {"state", Has(ignoredTypes, type) ? AdStatus::Skiped : AdStatus::Idle},
                {"ready", IsReady(type) ? 1 : 0},
                {"error", ""},
                {"version", "1.0"}};
    }

    // With types at 5, switching type 1 on gives 7 and switching it off again gives 5. The mask
    // changes before Status is built, so the listener gets the new state. It is told even when the
    // bit already had that value.
    void Switch(unsigned& types, int type, bool on) {
        types = on ? types | Bit(type) : types & ~Bit(type);
        if (IsServed(type)) Reporter::Send(statusListener, "onAdStatusChanged", {Status(type).dump()});
    }

    void Place(int number) {
        // Undefined leaves the banner where it was.
        if (const auto place = static_cast<AdPosition>(number); place != AdPosition::Undefined)
            position = place;
    }

    void Show(int type, const AndroidValue& listener) {
        // A banner is only marked as wanted, and its listener gets no report. OnGui checks
        // readiness in every pass, so a banner asked for while offline appears once the device is
        // online.
        if (static_cast<AdType>(type) == AdType::Small) {
            bannerWanted = true;
        } else if (!IsReady(type) || callback) {
            // A full-screen ad that is still open also refuses the next one, since callback can
            // serve only one listener. Returning here keeps the type out of shownTypes.
            return Reporter::Send(std::get<SdkObject>(listener), "onShowFailed", {std::string("No fill")});
        } else {
            fullScreenType = static_cast<AdType>(type);
            callback = std::get<SdkObject>(listener);
            Reporter::Send(callback, "onShown", {AndroidValue()});
        }
        shownTypes |= Bit(type);
    }

    void OnGui() override {
        const engine::Vec2 screen = engine::Screen::Size();
        const float fontSize = screen.y / 24;
        if (bannerWanted && IsReady(static_cast<int>(AdType::Small))) {
            // A width of 1 or less falls back to the standard 320x50 banner.
            const auto pixels = (size.w > 1 ? size : AdSize::Standard_banner_320x50).ConvertToPixels();
            const auto corner = EditorBannerUtils::GetBannerTopLeftCorner(position, pixels);
            Button(engine::Rect::Between(corner, corner + pixels), "Banner ad", fontSize);
        }
        if (!callback) return;

        const bool isVideo = fullScreenType == AdType::Rewarded;
        // A rewarded video splits the screen between two buttons: at a height of 1080, the upper
        // 540 closes and the lower 540 completes. An interstitial is one button over the whole
        // screen.
        const float height = isVideo ? screen.y / 2 : screen.y;
        const bool closed =
            Button({0, 0, screen.x, height}, isVideo ? "Rewarded video\n\nClose" : "Interstitial ad\n\nClose",
                   fontSize);
        const bool completed = isVideo && Button({0, height, screen.x, height}, "Complete", fontSize);
        // Completing also closes, and onComplete is queued first so that the listener hears of it
        // before onClosed. The exchange then clears callback, which ends the drawing and lets Show
        // accept another full-screen ad.
        if (completed) Reporter::Send(callback, "onComplete");
        if (closed || completed) Reporter::Send(std::exchange(callback, nullptr), "onClosed");
    }

    // This mask and the two below hold one bit per type, as made by Bit: 5 stands for types 0 and
    // 2.
    unsigned enabledTypes;
    unsigned ignoredTypes = 0;
    unsigned shownTypes = 0;
    AdPosition position;
    AdSize size;
    bool bannerWanted = false;
    AdType fullScreenType = AdType::None;
    /// Set while a full-screen ad shows.
    SdkObject callback;
    SdkObject statusListener;
};

// Reads the start settings as JSON text from the second argument; the first is not used.
AndroidValue ConstructBridge(const AndroidArguments& arguments) {
    engine::Object& object = engine::Object::Create("Mediation SDK");
    // The bridge's lambdas hold a plain pointer to the PlaceholderAds, so its object has to
    // outlive a change of scene.
    object.KeepAcrossScenes();
    return object.Add<PlaceholderAds>(Json::parse(std::get<std::string>(arguments.at(1)))).MakeBridge();
}

}  // namespace

void InstallMediationSdk() {
    if (engine::Device::GetPlatform() != engine::Platform::Android) return;
    // Asking for the service here registers its phase handlers at start-up, before the first
    // report is sent.
    engine::Service<Reporter>();

    // The maker's utility plug-in, which knows the screen's density.
    const auto utility = std::make_shared<AndroidObject>("com.zubplugins.utility.Utils");
    utility->DefineMethod("convertDpToPixel", [](const AndroidArguments& in) {
        constexpr float BaselineDpi = 160;
        // At 320 dpi, 50 dp become 50 * 320 / 160 = 100 pixels.
        return AndroidValue(std::get<float>(in.at(0)) * engine::Screen::Dpi() / BaselineDpi);
    });

    const auto player = std::make_shared<AndroidObject>(AndroidClasses::Player);
    player->DefineField("currentActivity", std::make_shared<AndroidObject>("android.app.Activity"));
    const auto bridge = std::make_shared<AndroidObject>(AndroidClasses::Bridge);
    // The JVM calls constructors "<init>". This class object carries just the constructor; the
    // working methods are on the object that ConstructBridge returns.
    bridge->DefineMethod("<init>", &ConstructBridge);
    // A placeholder has no sound, no tracking and nothing to refresh, so no setting changes it.
    const auto settings = std::make_shared<AndroidObject>(AndroidClasses::Settings);
    for (const char* setter :
         {"applySettings", "setConsent", "setDoNotSell", "setNativeDebug", "setMutedAdSounds",
          "setTaggedForChildren", "setLoadingMode", "setBannerRefreshDelay"}) {
        settings->DefineMethod(setter, [](const AndroidArguments&) { return AndroidValue(); });
    }
    for (const auto& androidClass : {utility, player, bridge, settings})
        engine::AndroidBridge::Install(androidClass);
}

}  // namespace ZUB::StandIns
