/*
 * Turns the SDK's JSON answers into shared status and order records. Both readers go through one
 * template that differs only in the list, the record type and the extra constructor arguments.
 */
#include "ads/android/SdkRecords.h"

#include <stdexcept>

#include "ads/AdsManager.h"

namespace ZUB::ADS::Android {
namespace {

constexpr const char* NotImplemented = "not implemented for an entry of the Android SDK";

// `extra` is passed to every record's constructor after its JSON item; the status list uses it to
// share the bridge.
template <class List, class Record, class... Extra>
List ReadEnvelope(const std::string& text, const Extra&... extra) {
    if (text.empty()) return {};
    try {
        const auto document = engine::Document::Parse("the SDK's list", text);
        const engine::Value envelope(document);
        const engine::Value infos = envelope.Member("infos");
        // Built locally, so one bad record drops the whole list: if the third of five throws
        // `DataError`, the caller gets an empty list, not two entries. Other exceptions pass
        // through.
        List list;
        for (std::size_t i = 0; i < infos.Size(); ++i)
            list.push_back(std::make_shared<Record>(infos.Item(i), extra...));
        return list;
    } catch (const engine::DataError& failure) {
        AdsManager::LogException(failure);
        return {};
    }
}

}  // namespace

// The parameter hides the member of the same name and is moved from here, so code in this body
// would need `this->bridge`.
AdStatusHandler::AdStatusHandler(const engine::Value& record, SdkObject bridge) : bridge(std::move(bridge)) {
    engine::Fields fields(record);
    fields("type", type);
    fields("name", name);
    fields("state", state);
    fields("ready", ready);
    fields("error", error);
    fields("version", version);
}

MediationInfo::MediationInfo(const engine::Value& record) { engine::Fields{record}("name", name); }

// Throws for every mode, so callers must not treat SDK entries as configurable ones.
void MediationInfo::SetLoadingModeDefault(LoadingNetMode /*mode*/) { throw std::logic_error(NotImplemented); }

engine::Document MediationInfo::ArgumentsDocument() const { throw std::logic_error(NotImplemented); }

AdStatusList ReadAdStatusArray(const std::string& text, const SdkObject& bridge) {
    return ReadEnvelope<AdStatusList, AdStatusHandler>(text, bridge);
}

AdOrder ReadMediationInfoArray(const std::string& text) { return ReadEnvelope<AdOrder, MediationInfo>(text); }

}  // namespace ZUB::ADS::Android
