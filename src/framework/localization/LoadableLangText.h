#pragma once

#include <filesystem>

#include "framework/localization/LocalizationText.h"
#include "framework/localization/PathInfo.h"
#include "framework/scenes/Loadables.h"

namespace ZUB::Localization {

/// Loads one language's text table: from the resources or, for an https location, from the cache or the web.
class LoadableLangText final : public SceneManagement::LoadableObject {
public:
    /// With nothing for a failure.
    using LoadResult = engine::Delegate<std::optional<LocalizationText>, Languages::Language>;

    static constexpr std::string_view cacheFolder = "/CachedText/";

    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                     Languages::Language targetLang);

    float progress() const override;

private:
    engine::Routine GetInstruction() override;
    std::optional<LocalizationText> Parse(std::string_view content, const std::string& context) const;
    std::optional<LocalizationText> ReadResources() const;
    std::optional<LocalizationText> ReadCache() const;
    std::filesystem::path CacheFile() const;

    TextFormat format;
    LoadResult onDone;
    Languages::Language targetLang;
};

}  // namespace ZUB::Localization
