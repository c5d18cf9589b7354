/*
 * Loads the text table of one language and hands it to `onDone`, with an empty optional for a
 * failed load. A location that is a valid URL is looked up in the cache first and then requested
 * from the web; any other is read from the resources. All three ways end in `Parse`. A downloaded
 * table is delivered first and written to the cache a frame later.
 */
#include "framework/localization/LoadableLangText.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/net/WebRequest.h"
#include "framework/localization/LocalizationManager.h"

namespace ZUB::Localization {

using namespace engine;

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)),
      format(format),
      onDone(std::move(onDone)),
      targetLang(targetLang) {
    if (format != TextFormat::none && format != TextFormat::Obsolete) return;
    Log::Error(fmt::format("LoadableLangText: are not supported text format {}", EnumName(format)));
    // `GetInstruction` ends at once without a handler, so an unsupported format loads nothing and
    // reports nothing to the caller. `this->` is needed because the parameter of the same name
    // hides the member and has been moved from.
    this->onDone = nullptr;
}

// Not a measure of the work done: it is the fraction of the current time, so 12.25 gives 0.25, and
// it starts again from 0 at each whole number.
float LoadableLangText::progress() const { return static_cast<float>(std::fmod(Time::Now(), 1)); }

Routine LoadableLangText::GetInstruction() {
    if (!onDone) co_return;
    auto result = IsValidURL() ? ReadCache() : ReadResources();
    // A cached table ends the load without a request. Resources have nothing further to fall back
    // on, so their result is reported even if it is empty.
    if (result || !IsValidURL()) {
        onDone(std::move(result), targetLang);
        co_return;
    }

    const WebRequest request(identifier() + LocalizationManager::FileExtension(format));
    while (!request.IsDone()) co_yield Wait::NextFrame();
    // If the request fails or brings an empty body, `result` is still empty from the failed look
    // in the cache, and that is what the handler gets.
    if (request.Error().empty() && !request.Body().empty())
        result = Parse(request.Body(), "LoadableLangText");
    // Passed without `std::move`, unlike above, because `result` is tested again below.
    onDone(result, targetLang);

    co_yield Wait::NextFrame();
    // Only a body that could be parsed is kept, so a broken answer does not end up in the cache.
    if (result)
        Utils::Try("LoadableLangText: Write cache error:",
                   [&] { WriteFileAtomically(CacheFile(), request.Body()); });
}

// Turns a `DataError` into an empty result and a log entry; other exceptions pass through to the
// caller.
std::optional<LocalizationText> LoadableLangText::Parse(std::string_view content,
                                                        const std::string& context) const {
    try {
        return LocalizationText::TryParse(content, format, Languages::NameOf(targetLang));
    } catch (const DataError& failure) {
        Utils::LogException(failure, context);
        return std::nullopt;
    }
}

std::optional<LocalizationText> LoadableLangText::ReadResources() const {
    const std::string resource = identifier() + LocalizationManager::FileExtension(format);
    const std::string context = "LoadableLangText: could not read resources " + identifier() + "\n";
    const auto content = Resources::Text(resource);
    if (!content) {
        Utils::LogException(DataError("there is no resource " + resource), context);
        return std::nullopt;
    }
    return Parse(*content, context);
}

// A missing file is normal and is not logged. One that cannot be parsed is deleted, and the empty
// result sends `GetInstruction` to the web for a new one.
std::optional<LocalizationText> LoadableLangText::ReadCache() const {
    const auto content = ReadFile(CacheFile());
    if (!content) return std::nullopt;
    auto result = Parse(*content, "LoadableLangText: Read cache error:");
    if (!result)
        Utils::Try("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(CacheFile()); });
    return result;
}

// The name joins the last part of the location and the game's version: a location ending in
// "/French" gives "French1.2.t" for version 1.2. A new version therefore downloads its tables
// afresh. Locations must differ in their last part, or they would share a file.
std::filesystem::path LoadableLangText::CacheFile() const {
    const std::string location = identifier();
    return fmt::format("{}{}{}{}.t", Device::CacheFolder().string(), cacheFolder, Split(location, '/').back(),
                       Application::Current().Game().version);
}

}  // namespace ZUB::Localization
