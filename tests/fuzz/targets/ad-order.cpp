// The order of ad networks as the order service sent it, kept in the cache and read at the next launch on a
// phone, then handed to the waterfall as the game does.
#include "Launch.h"
#include "ads/settings/AdsSettings.h"
#include "ads/waterfall/MediationManager.h"
#include "engine/device/Device.h"
#include "framework/utilities/Utils.h"

namespace {

using namespace ZUB::ADS;

/// Each waterfall holds entries of the order in force, and no more than it names.
bool IsWhole(const AdsSettingsData& record) {
    const std::array types{ZUB::AdType::Small, ZUB::AdType::Interstitial, ZUB::AdType::Rewarded};
    MediationManager waterfalls;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (waterfalls.GetAdMediationOrder(types[i]).size() > record.Orders()[i]->size()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch launch(engine::Platform::IOS);
    launch.Start();
    std::filesystem::create_directories(engine::Device::CacheFolder());
    launch.WriteData(engine::Device::CacheFolder().lexically_relative(launch.Data()) / "AdsRemoteOrder",
                     fuzz::Text(data, size));
    ZUB::Utils::SetCurrentTimeToPref("adsremotelasttime");

    MediationManager::LoadProvidersInfo();
    launch.Frames(2);
    fuzz::Expect(IsWhole(AdsSettings::settings()), "the waterfalls follow the order in force");
    launch.Stop();
    launch.TakeLogged();
    return 0;
}
