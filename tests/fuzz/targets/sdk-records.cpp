// What the Android SDK reports as text: the status and the order of each kind of ad, and one entry's status.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Launch.h"
#include "ads/android/SdkRecords.h"
#include "engine/assets/Value.h"

namespace {

/// An envelope that holds nothing has nothing to report.
bool IsEmptyEnvelope(const std::string& text) {
    const auto envelope = nlohmann::json::parse(text, nullptr, false);
    return text.empty() || (envelope.is_object() && envelope.contains("infos") &&
                            envelope["infos"].is_array() && envelope["infos"].empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ZUB::ADS;
    static fuzz::Launch launch(engine::Platform::Android);
    static const bool started = (launch.Start(), true);
    (void)started;
    const std::string text(fuzz::Text(data, size));

    // A list that comes out empty was empty, or its error is logged.
    const bool empty = IsEmptyEnvelope(text);
    launch.TakeLogged();
    const auto statuses = Android::ReadAdStatusArray(text, nullptr);
    fuzz::Expect(!statuses.empty() || empty || launch.TakeLogged() == 1,
                 "a status list refused is logged once");
    const auto order = Android::ReadMediationInfoArray(text);
    fuzz::Expect(!order.empty() || empty || launch.TakeLogged() == 1, "an order refused is logged once");
    fuzz::Expect(statuses.empty() || order.size() == statuses.size(), "both lists read the same entries");

    // One entry's status, as the status listener reads it.
    try {
        const auto document = engine::Document::Parse("the SDK's status", text);
        const Android::AdStatusHandler status(engine::Value(document), nullptr);
    } catch (const engine::DataError& failure) {
        const std::string_view message = failure.what();
        if (!message.starts_with("the SDK's status"))
            fuzz::Broken(fmt::format("the error names the record: {}", message));
    }
    launch.TakeLogged();
    return 0;
}
