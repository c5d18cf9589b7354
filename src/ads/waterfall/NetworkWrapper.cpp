#include "ads/waterfall/NetworkWrapper.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/Timer.h"
#include "ads/waterfall/AdBaseManager.h"
#include "engine/core/Application.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::ADS {
namespace {

constexpr float init_time_cancel = 5;

}  // namespace

void NetworkWrapper::SubscribeOnInit(AdBaseManager& manager) {
    if (std::find(call_on_init.begin(), call_on_init.end(), &manager) == call_on_init.end()) {
        call_on_init.emplace_back(manager);
    }
}

void NetworkWrapper::Init() {
    if (state != AdStatus::Pending) return;
    state = AdStatus::Loading;
    AdsManager::Log("Try init\t" + GetName());
    try {
        provider->InitMain(shared_from_this());
        if (state == AdStatus::Loading)
            CallAfter(init_time_cancel, {this, &NetworkWrapper::InitCancelByTime});
    } catch (const std::exception& failure) {
        AdsManager::LogException(failure, "Try init\t" + GetName());
        Fail(failure.what());
    }
}

void NetworkWrapper::OnInitialized(bool success, const std::string& message) {
    OnMainThread([this, success, message] {
        if (success) {
            state = AdStatus::Idle;
            AdsManager::Log("Initialization\t" + GetName() + "successed " + message);
            NextFrameCall::Add({this, &NetworkWrapper::CallManagersOnInitAndClear});
        } else {
            AdsManager::LogError("Initialization\t" + GetName() + "failed: " + message);
            Fail(message);
        }
    });
}

void NetworkWrapper::Log(const std::string& message) {
    OnMainThread([this, message] { AdsManager::Log("Internal\t" + GetName() + message); });
}

void NetworkWrapper::Warning(const std::string& message) {
    OnMainThread([this, message] { AdsManager::LogWarning("Internal\t" + GetName() + message); });
}

void NetworkWrapper::OnMainThread(const std::function<void()>& work) {
    if (engine::Application::Current().OnMainThread()) {
        work();
    } else {
        NextFrameCall::Add({this, work});
    }
}

void NetworkWrapper::Fail(std::string message) {
    state = AdStatus::InitFailed;
    error_message = std::move(message);
    NextFrameCall::Add({this, &NetworkWrapper::CallManagersOnInit});
}

void NetworkWrapper::InitCancelByTime() {
    if (state != AdStatus::Loading) return;
    state = AdStatus::Timeout;
    error_message = "canceld by time out";
    AdsManager::LogError("Initialization\t" + GetName() + error_message);
    CallManagersOnInit();
}

void NetworkWrapper::CallManagersOnInit() {
    for (const auto& manager : std::vector(call_on_init)) {
        manager->requesting.erase(info.net);
        manager->UpdateStack();
    }
}

void NetworkWrapper::CallManagersOnInitAndClear() {
    CallManagersOnInit();
    call_on_init.clear();
}

}  // namespace ZUB::ADS
