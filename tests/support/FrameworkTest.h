#pragma once

#include <gmock/gmock.h>

#include "framework/hubs/AdsInterop.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/services/PauseManager.h"
#include "support/GameTest.h"

/// An ad back-end that accepts what it is told to; the test closes the ads.
struct ScriptedAds final : ZUB::IAdsManager {
    bool ShowAd(ZUB::AdType /*type*/, std::string_view /*network*/) override { return accepts; }
    bool HideAd(ZUB::AdType /*type*/) override { return accepts; }
    bool IsAdLoaded(ZUB::AdType /*type*/) override { return accepts; }
    bool IsEnabled(ZUB::AdType type) override { return Has(enabled, type); }
    void SetEnabled(ZUB::AdType type, bool on) override {
        enabled = With(enabled, type, on && Has(served, type));
    }
    void SetMutedAdSounds(bool /*muted*/) override {}

    bool accepts = true;
    ZUB::AdTypeFlags served = ZUB::AdTypeFlags::Everything;
    ZUB::AdTypeFlags enabled = ZUB::AdTypeFlags::None;
};

/// The framework's own start-up and nothing else, over the empty scenes "MainMenu", "Garage" and "Levels".
class FrameworkTest : public GameTest {
protected:
    using Loader = ZUB::SceneManagement::SceneLoaderBase;
    using Strings = std::vector<std::string>;

    FrameworkTest() {
        game->beforeFirstScene.clear();
        game->afterFirstScene = {ZUB::PauseManager::StaticAwake, Loader::StaticAwake,
                                 ZUB::TweenInit::InitDefault, ZUB::InitLocalization::Init};
        for (const char* scene : {"MainMenu", "Garage", "Levels"}) AddScene(scene);
    }

    /// Launches, and waits until "MainMenu", with these objects, is in full view.
    void Start(std::string_view objects = "[]") {
        AddScene("MainMenu", objects);
        Launch();
        ZUB::AdsInterop::manager() = ads;
        Frames();
        Settle();
    }

    /// Until no transition runs and the fade has cleared.
    void Settle() {
        ASSERT_TRUE(Until([] { return !Loader::IsLoadingLevel() && !ZUB::ServiceFade::IsShown(); }));
    }

    /// Where a transition to that scene ends up.
    std::string GoTo(std::string_view scene) {
        Loader::SwitchToScene(scene);
        Settle();
        return Loader::GetCurrentSceneName();
    }

    static bool IsActive(std::string_view name) { return engine::SceneDirector::FindByName(name) != nullptr; }

    engine::Action Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    Strings TakeNotes() { return std::exchange(notes, {}); }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    Strings notes;
};
