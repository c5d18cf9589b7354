#pragma once

#include <string>
#include <vector>

#include "ads/AdStatus.h"
#include "ads/waterfall/IAdProvider.h"
#include "engine/core/Ref.h"

namespace ZUB::ADS {

class AdBaseManager;

/// One network's provider, and how far it is with initializing.
class NetworkWrapper final : public engine::Tracked,
                             public IAdProviderListener,
                             public std::enable_shared_from_this<NetworkWrapper> {
public:
    static constexpr const char* Blocked = "in black list Remote Setting";

    NetworkWrapper(IAdProvider& provider, MediationInfo info) : provider(&provider), info(std::move(info)) {}
    /// A network that cannot serve.
    NetworkWrapper(MediationInfo info, std::string message)
        : info(std::move(info)), state(AdStatus::InitFailed), error_message(std::move(message)) {}

    /// The manager takes a step when the initialization has ended.
    void SubscribeOnInit(AdBaseManager& manager);
    /// Does nothing unless it is `Pending`.
    void Init();
    std::string GetName() const { return provider ? "[" + info.net + "] " : ""; }

    void OnInitialized(bool success, const std::string& message) override;
    void OnInitializeDone() override { OnInitialized(true, ""); }
    void Log(const std::string& message) override;
    void Warning(const std::string& message) override;

    IAdProvider* provider = nullptr;
    /// The first entry that named the network.
    MediationInfo info;
    AdStatus state = AdStatus::Pending;
    std::string error_message;

private:
    /// At once there, and on the next frame from any other thread.
    void OnMainThread(const std::function<void()>& work);
    void Fail(std::string message);
    void InitCancelByTime();
    void CallManagersOnInit();
    void CallManagersOnInitAndClear();

    std::vector<engine::Ref<AdBaseManager>> call_on_init;
};

}  // namespace ZUB::ADS
