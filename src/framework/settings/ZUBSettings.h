/*
 * Declares the settings records with their defaults, and the static accessors that load and share
 * them. A value in the JSON file replaces the default of the member that Describe ties to its key.
 * Callers get the records as const references, so changes are made in the files and not at run
 * time, apart from the one developer switch.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/PathInfo.h"
#include "framework/settings/AudioGroupSettings.h"

namespace ZUB {

enum class TransitionMethod { Default, Tween, None };

/// The project settings record, with what a missing one yields.
struct ZUBSettingsData {
    // A new member has to be added here too before a file can set it.
    void Describe(engine::Fields& fields);

    // Picks one of the two platform ids below for the current target platform.
    std::string analytics_id() const;
    std::uint32_t global_assets_version() const;
    std::string global_assets_version_folder() const;

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Languages::Language audio_standard_lang = Languages::Language::Russian;
    // The positions match the constants in AudioGroupSettings: FX at 0, VOICE at 1, MUSIC at 2.
    // The values are isMusicLike, isSoloGroup and volume_multiplier, so by default music is a solo
    // group at 0.3 and effects play at 0.8.
    std::vector<Audio::AudioGroupSettings> audio_groups{
        {false, false, 0.8F}, {false, false, 1}, {true, true, 0.3F}};

    std::string android_analytics_id;
    std::string ios_analytics_id;
    std::string ads_target_group;

    bool scene_loader_debug = false;
    float transition_duration = 0.5F;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Languages::Language> available_languages{Languages::Language::English,
                                                         Languages::Language::Russian};
    std::vector<Languages::Language> localized_local_storage;
    Localization::TextFormat locale_text_format = Localization::TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    // Off by default, and then AllowedAssetBundles is false everywhere, whatever the editor's
    // switch says.
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    // The default means no version folder, while 0 means the application's version number. Other
    // values are used as they are.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    std::vector<PathInfo> asssetbundle_pathes;

    std::uint8_t popul_notify_style = 1;
    std::string popul_notify_background_res;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    // Copied to the AwakeStatic gate when the record is loaded. False makes the hooks that call
    // Done after that end early.
    bool static_awake_initialization = true;
    engine::KeyCode resized_capture_hotkey = engine::KeyCode::F12;
    bool locking_capture_aspects = false;
};

using ProjectSettingsContainer = ZUBSettingsData;

/// The settings that only the editor reads.
struct EditorZUBSettingsData {
    void Describe(engine::Fields& fields);

    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_template = true;
    // Read only when running in the editor, where false turns bundles off even if the project
    // enables them.
    bool allow_asset_bundles_in_editor = true;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    std::string target_editor_platform;
    std::string android_keystore_path;
};

// Apart from ZUBSettings, so that asking for one record does not load the other.
struct EditorZUBSettings {
    static const EditorZUBSettingsData& settings();
};

/// "settings/ProjectSettings.json", loaded at first use.
struct ZUBSettings {
    // The reference is to the shared record, so there is no need to keep a copy.
    static const ZUBSettingsData& settings();
    static bool AllowedAssetBundles();

    /// The developer window's switch: the main menu unlocks every level.
    static bool& isUnlockedProgress();
};

/// The application's identity on the iOS store.
struct IdentifierIOS {
    struct Data {
        // Bundle "app" and id "42" give "app:42", and an empty identity gives ":".
        std::string ToString() const { return bundle + ":" + id; }

        std::string bundle;
        std::string id;
    };

    static const Data& data();
    // Reads the file anew at each call, while data() returns the kept result.
    static Data Load();
};

}  // namespace ZUB
