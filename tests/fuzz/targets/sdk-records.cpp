// What the Android SDK reports as text: the status and the order of each kind of ad, and one entry's status.
#include "Launch.h"
#include "ads/android/SdkRecords.h"
#include "engine/assets/Value.h"
#include "engine/core/Enum.h"

namespace {

using namespace ZUB::ADS;
using ZUB::AdType;

bool IsKnown(const IAdStatus& status) {
    const AdType type = status.GetAdType();
    const bool knownType = type == AdType::Small || type == AdType::Interstitial ||
                           type == AdType::Rewarded || type == AdType::Native || type == AdType::None;
    return knownType && !engine::EnumName(status.status()).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Launch launch(engine::Platform::Android);
    static const bool started = (launch.Start(), true);
    (void)started;
    const std::string text(fuzz::Text(data, size));

    for (const auto& status : Android::ReadAdStatusArray(text, nullptr))
        fuzz::Expect(IsKnown(*status), "a status read has a known kind of ad and state");
    for (const auto& entry : Android::ReadMediationInfoArray(text))
        fuzz::Expect(entry->network().size() <= size, "an entry's name comes from the text");

    // One entry's status, as the status listener reads it.
    try {
        const auto document = engine::Document::Parse("the SDK's status", text);
        const Android::AdStatusHandler status(engine::Value(document), nullptr);
        fuzz::Expect(IsKnown(status), "a status read has a known kind of ad and state");
    } catch (const engine::DataError& failure) {
        fuzz::Expect(std::string_view(failure.what()).starts_with("the SDK's status"),
                     "the error names the record");
    }
    launch.TakeLogged();
    return 0;
}
