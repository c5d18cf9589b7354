/*
 * Loads the settings records from JSON resources and keeps them in services, each loaded when it
 * is first asked for. A record starts with its defaults, and Read then fills it through its
 * Describe method. Loading the project record also sets the start-up gate in AwakeStatic. The
 * remaining methods work out values that depend on the platform, the editor or a special version
 * number.
 */
#include "framework/settings/ZUBSettings.h"

#include "engine/assets/Resources.h"
#include "framework/services/AwakeStatic.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

// A missing file is no error and leaves the defaults. A DataError is not caught here and goes on
// to the code that first asked for the settings, unlike in IdentifierIOS::Load.
template <class Record>
Record LoadRecord(const std::string& name) {
    auto record = Utils::CreateScriptableAsset<Record>();
    const std::string path = "settings/" + name + ".json";
    if (Resources::Find(path)) Read(Value(Resources::Load(path)), record);
    return record;
}

struct Project {
    // The container is initialized before this body runs, although it is declared below, so the
    // gate gets the loaded value. Until something asks for the project settings, the gate keeps
    // its initial open state.
    Project() { AwakeStatic::enabled() = container.static_awake_initialization; }

    ProjectSettingsContainer container = LoadRecord<ProjectSettingsContainer>("ProjectSettings");
    // Not part of the record, so it is false at every start, whatever the file says.
    bool isUnlockedProgress = false;
};

struct Editor {
    // Separate from Project, so reading editor settings does not touch the start-up gate.
    EditorZUBSettingsData record = LoadRecord<EditorZUBSettingsData>("EditorSettings");
};

struct Identifier {
    IdentifierIOS::Data _data = IdentifierIOS::Load();
};

}  // namespace

// Ties the keys in the file to the members. A changed key no longer matches existing files, and a
// member that is not listed here keeps its default whatever the file holds.
void ZUBSettingsData::Describe(Fields& fields) {
    fields("click_btn_sound", click_btn_sound);
    fields("audio_controller_debug", audio_controller_debug);
    fields("audio_standard_lang", audio_standard_lang);
    fields("audio_groups", audio_groups);
    fields("android_analytics_id", android_analytics_id);
    fields("ios_analytics_id", ios_analytics_id);
    fields("ads_target_group", ads_target_group);
    fields("scene_loader_debug", scene_loader_debug);
    fields("transition_duration", transition_duration);
    fields("first_scene_name", first_scene_name);
    fields("video_player_scene_name", video_player_scene_name);
    fields("transition_method", transition_method);
    fields("available_languages", available_languages);
    fields("localized_local_storage", localized_local_storage);
    fields("locale_text_format", locale_text_format);
    fields("localized_text_path", localized_text_path);
    fields("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    fields("global_bundle_storage_path", global_bundle_storage_path);
    fields("custom_global_assets_version", custom_global_assets_version);
    fields("asssetbundle_pathes", asssetbundle_pathes);
    fields("popul_notify_style", popul_notify_style);
    fields("popul_notify_background_res", popul_notify_background_res);
    fields("experimental_logic", experimental_logic);
    fields("portrait_orientation_only", portrait_orientation_only);
    fields("static_awake_initialization", static_awake_initialization);
    fields("resized_capture_hotkey", resized_capture_hotkey);
    fields("locking_capture_aspects", locking_capture_aspects);
}

// The same contract as for the project record, with the keys of EditorSettings.json.
void EditorZUBSettingsData::Describe(Fields& fields) {
    fields("always_local_url_in_editor", always_local_url_in_editor);
    fields("project_visualisation", project_visualisation);
    fields("check_version_template", check_version_template);
    fields("allow_asset_bundles_in_editor", allow_asset_bundles_in_editor);
    fields("path_buffer_bundles", path_buffer_bundles);
    fields("path_reses_assetbundles", path_reses_assetbundles);
    fields("name_multilanguage_sounds_folder", name_multilanguage_sounds_folder);
    fields("name_nonlanguage_sounds_folder", name_nonlanguage_sounds_folder);
    fields("cis_application_name", cis_application_name);
    fields("path_game_folder", path_game_folder);
    fields("target_editor_platform", target_editor_platform);
    fields("android_keystore_path", android_keystore_path);
}

// Platforms other than iOS and Android get an empty id.
std::string ZUBSettingsData::analytics_id() const {
    const Platform platform = Utils::GetTargetPlatform();
    return platform == Platform::IOS       ? ios_analytics_id
           : platform == Platform::Android ? android_analytics_id
                                           : "";
}

// A custom version of 7 gives 7, and 0 stands for the number from ConstSettings. The marker
// without_version_folder gives 1 and has to be tested first, or it would be returned as if it were
// a version.
std::uint32_t ZUBSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber()
                                             : custom_global_assets_version;
}

// Follows the number above except for the marker: 7 gives "7", while without_version_folder gives
// an empty name and not "1".
std::string ZUBSettingsData::global_assets_version_folder() const {
    return custom_global_assets_version == PathInfo::without_version_folder
               ? ""
               : std::to_string(global_assets_version());
}

const EditorZUBSettingsData& EditorZUBSettings::settings() { return Service<Editor>().record; }
const ZUBSettingsData& ZUBSettings::settings() { return Service<Project>().container; }
// A reference that callers can write to. The first call also loads the project settings, as both
// live in one service.
bool& ZUBSettings::isUnlockedProgress() { return Service<Project>().isUnlockedProgress; }

bool ZUBSettings::AllowedAssetBundles() {
    // The editor's switch can only forbid. Outside the editor its record is not even loaded, and
    // inside it the project's own switch must be on as well.
    if (Utils::isEditor() && !EditorZUBSettings::settings().allow_asset_bundles_in_editor) return false;
    return settings().asset_bundle_storage_enabled;
}

// Keeps the result of one Load, so later calls do not read the file again.
const IdentifierIOS::Data& IdentifierIOS::data() { return Service<Identifier>()._data; }

IdentifierIOS::Data IdentifierIOS::Load() {
    constexpr std::string_view Path = "settings/IdentifierIOS.json";
    // No file gives empty strings, the same result as a file that cannot be read as expected.
    if (!Resources::Find(Path)) return {};
    try {
        const Document document = Resources::Load(Path);
        // Both members are read before anything is returned, so a DataError on either gives an
        // empty identity and not half of one.
        return {Value(document).Member("bundle").String(), Value(document).Member("id").String()};
    } catch (const DataError& failure) {
        // Logged and not passed on, so a bad file does not stop the caller.
        Utils::LogException(failure, "IdentifierIOS");
        return {};
    }
}

}  // namespace ZUB
