/*
 * Builds the location of a localized file from a root, optional platform and version folders, and
 * a name made of language and postfix. GetRoot makes the main choice, and an empty root tells Path
 * to use the local layout. The resource variants instead shorten the full root to its end. The
 * download cache is tidied here as well, by the same bundle folder name.
 */
#include "framework/localization/PathInfo.h"

#include "engine/device/Device.h"
#include "framework/settings/ZUBSettings.h"

namespace ZUB {

using namespace engine;

namespace {

std::string FileName(Languages::Language lang, const std::string& postfix) {
    return (lang == Languages::Language::None ? "" : ToLower(Languages::NameOf(lang))) + postfix;
}

// An empty name adds no slash, so optional parts can simply be left out.
std::string Folder(const std::string& name) { return name.empty() ? "" : name + "/"; }

}  // namespace

void PathInfo::Describe(Fields& fields) {
    fields("prefix", prefix);
    fields("postfix", postfix);
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && Languages::IsLocalStorage(lang)) return {};
    return IsUnique() ? prefix : ZUBSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    // Asked without the local exception, as the full root is needed for shortening.
    std::string root = GetRoot(lang, false);
    if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return root;
    const auto segments = Split(root, '/');
    // A closing slash makes an empty last segment: "a/b/c/" becomes "c/", ready for the file name.
    // Roots of fewer than three segments stay whole.
    return segments.size() < 3 ? root : fmt::format("{}/{}", segments[segments.size() - 2], segments.back());
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + FileName(lang, postfix);
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, "StreamingAssets", GetPlatformFolderName(),
                ZUBSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang);
    // The root is joined without a separator, so it has to bring its own closing slash. The
    // version folder appears only behind a root, not in the local layout.
    const std::string folder =
        root.empty() ? Folder(local_root) + Folder(platform) : root + Folder(platform) + Folder(version);
    return folder + FileName(lang, postfix);
}

std::string PathInfo::GetPlatformFolderName() {
    const Platform platform = Device::GetPlatform();
    return fmt::format("{}{}", platform == Platform::IOS ? "iOS" : EnumName(platform), postfix_bundles);
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const std::string& version) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(bundle).filename();
    // With such a name the loop below would run over the folder of all bundles, or its parent, and
    // delete what belongs to others.
    if (name.empty() || name == "." || name == "..") return;
    std::error_code ignored;
    // A cache folder that cannot be opened gives an empty iteration rather than an exception.
    for (const auto& cached :
         fs::directory_iterator(Device::CacheFolder() / postfix_bundles / name, ignored)) {
        if (cached.path().filename() != version) fs::remove_all(cached.path(), ignored);
    }
}

}  // namespace ZUB
