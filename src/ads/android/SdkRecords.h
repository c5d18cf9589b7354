#pragma once

#include <memory>
#include <string>

#include "ads/IAdsInternalManager.h"
#include "engine/device/AndroidBridge.h"

namespace ZUB::ADS::Android {

using SdkObject = std::shared_ptr<engine::AndroidObject>;

/// The status of one entry, as the SDK reported it.
class AdStatusHandler final : public IAdStatus {
public:
    /// Throws `DataError`.
    AdStatusHandler(const engine::Value& record, SdkObject bridge);

    AdType GetAdType() const override { return static_cast<AdType>(type); }
    AdStatus status() const override { return static_cast<AdStatus>(state); }
    std::string GetIdentifier() const override { return name; }
    std::string GetNetwork() const override { return name; }
    std::string GetMediationInfo() const override { return version; }
    std::string GetError() const override { return error; }
    bool IsReady() const override { return ready == 1; }
    void ToggleIgnoreMode() override { bridge->Call("toggleIgnoreMode", {type, name}); }
    std::string GetLoadingMode() const override { return ""; }

private:
    int type = 0;
    std::string name;
    std::uint8_t state = static_cast<std::uint8_t>(AdStatus::Pending);
    int ready = 0;
    std::string error;
    std::string version;
    SdkObject bridge;
};

/// An entry of the SDK's order, of which it tells only the name.
class MediationInfo final : public IMediationInfo {
public:
    /// Throws `DataError`.
    explicit MediationInfo(const engine::Value& record);

    std::string network() const override { return name; }
    std::string GetLabel() const override { return name; }
    std::string arguments() const override { return ""; }
    std::string identifier() const override { return name; }
    int GetLevel() const override { return 0; }
    void SetLoadingModeDefault(LoadingNetMode mode) override;
    bool IsDemo() const override { return false; }

private:
    engine::Document ArgumentsDocument() const override;

    std::string name;
};

/// The SDK's two {"infos": [...]} envelopes. An empty text is an empty list; so is a malformed one, logged.
AdStatusList ReadAdStatusArray(const std::string& text, const SdkObject& bridge);
AdOrder ReadMediationInfoArray(const std::string& text);

}  // namespace ZUB::ADS::Android
