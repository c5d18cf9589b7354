#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Fields.h"
#include "framework/localization/Languages.h"

namespace ZUB {

/// Where a localized file lies: among the resources, or under a web address.
struct PathInfo {
    using Language = Languages::Language;

    /// As a prefix, it stands for the project's `global_bundle_storage_path`.
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::uint32_t without_version_folder = 4294967295;

    void Describe(engine::Fields& fields);
    bool operator==(const PathInfo&) const = default;
    std::string ToString() const { return Path(Language::None, "", "", "", false); }

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Empty for a language that is stored locally, if that is allowed.
    std::string GetRoot(Language lang, bool allow_local_lang) const;
    /// For a local language, only the last two segments: the same file among the resources.
    std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;
    bool IsHttps(Language lang, bool allow_local_lang) const {
        return GetRoot(lang, allow_local_lang).starts_with("https://");
    }
    bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

    /// The location of a bundle of assets.
    std::string Path(Language lang) const;
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_local_lang) const;
    static std::string GetPlatformFolderName();
    /// Removes every version of a bundle but one from the download cache.
    static void ClearOtherCachedVersions(const std::string& bundle, const std::string& version);

    std::string prefix;
    std::string postfix;
};

}  // namespace ZUB
