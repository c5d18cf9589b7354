#include "app/Game.h"

#include "ads/AdsManager.h"
#include "ads/Components.h"
#include "ads/InterstitialAdsOffer.h"
#include "ads/analytics/AnalyticsSinks.h"
#include "ads/banner/BannerLifecycle.h"
#include "ads/standins/MediationSdk.h"
#include "audio/Components.h"
#include "audio/Vibration.h"
#include "devtools/Components.h"
#include "engine/Components.h"
#include "framework/Components.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/PauseManager.h"
#include "framework/store/CheckVersionModule.h"
#include "framework/ui/QualitySettingsMenu.h"
#include "gameplay/Components.h"
#include "gameplay/level/LevelFile.h"
#include "navigation/Components.h"
#include "navigation/SceneLoader.h"
#include "navigation/rate/RateMeOffer.h"
#include "progress/Components.h"
#include "progress/LevelConfiguration.h"
#include "screens/Components.h"
#include "weather/Components.h"

namespace app {
namespace {

void AddComponents(engine::ComponentRegistry& registry) {
    engine::RegisterComponents(registry);
    weather::RegisterComponents(registry);
    framework::RegisterComponents(registry);
    audio::RegisterComponents(registry);
    ads::RegisterComponents(registry);
    navigation::RegisterComponents(registry);
    progress::RegisterComponents(registry);
    gameplay::RegisterComponents(registry);
    screens::RegisterComponents(registry);
    devtools::RegisterComponents(registry);
}

void AddScenes(std::vector<engine::SceneEntry>& scenes) {
    scenes.push_back({"InitScene"});
    scenes.push_back({"MainMenu"});
    scenes.push_back({"CatScene"});
    scenes.push_back({"Garage"});
    scenes.push_back({"Tutorial"});
    scenes.push_back({"RateMeScene"});
    scenes.push_back({"Levels"});
    for (int level = 0; level < progress::LevelConfiguration::LevelCount; ++level) {
        const std::string name = "Level_" + std::to_string(level);
        scenes.push_back({name, [name] { return gameplay::MakeLevelScene(name); }});
    }
}

void MarkSceneOffers() {
    using Offer = ZUB::SceneManagement::InitializeSceneOfferAttribute;
    Offer::Mark<navigation::SleeplessSceneOffer>();
    Offer::Mark<RateMePlugin::RateMeOffer>();
    Offer::Mark<ZUB::ADS::InterstitialAdsOffer>();
}

void AddHooks(engine::GameDefinition& game) {
    game.beforeFirstScene = {
        MarkSceneOffers,
        audio::Vibration::InstallStandIn,
        ZUB::StandIns::InstallMediationSdk,
        ZUB::AnalyticsLog::AnalyticsEngineLog::Subscrbe,
        ZUB::QualitySettingsMenu::ApplyStoredLevel,
    };
    game.afterFirstScene = {
        ZUB::PauseManager::StaticAwake,
        navigation::SceneLoader::StaticAwake,
        ZUB::TweenInit::InitDefault,
        ZUB::InitLocalization::Init,
        ZUB::CheckVersionModule::StaticAwake,
        ZUB::ADS::AdsManager::ForceInitialize,
        ZUB::AnalyticsLog::AnalyticsServiceLog::Subscribe,
        ZUB::ADS::SmallBannerLifecycle::StaticAwake,
    };
}

}  // namespace

std::shared_ptr<engine::GameDefinition> DefineGame() {
    auto game = std::make_shared<engine::GameDefinition>();
    game->productName = "Bumpy Trucks";
    game->identifier = "org.bumpytrucks.game";
    game->version = BUMPY_VERSION;
    AddComponents(game->components);
    AddScenes(game->scenes);
    AddHooks(*game);
    return game;
}

}  // namespace app
