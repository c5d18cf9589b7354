/*
 * Runs the shared sound engine. The first call that needs it builds one State, which restores the
 * master volume, makes a container for each configured group and subscribes to pause and scene
 * events. The Play overloads only build a request; when it is started, it asks IsValidPlay and
 * then fetches its group here. Scene events close and reopen that gate, and the group-wide calls
 * loop over the containers.
 */
#include "audio/core/AudioControllerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"
#include "framework/hubs/AdsInterop.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/PauseManager.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Audio {
namespace {

using engine::SoundClip;
using engine::SoundListener;
using SceneManagement::SceneLoaderBase;

constexpr std::string_view MainVolumeKey = "ZUBMainVolume";
constexpr std::string_view PausePrefix = "||";
// The comparison is strict: a volume of 0 mutes the ads, and 0.01 itself does not.
constexpr float AdsMutedBelow = 0.01F;
/// The load progress beyond which the next scene's sounds may start.
constexpr float GateOpensAbove = 0.5F;

// The constructor uses SoundListener directly. SetVolume and Pause would call SetUp and ask for
// this State while it is still being built.
struct State {
    State() {
        const float volume = StoredVolume(MainVolumeKey);
        SoundListener::SetVolume(volume);
        SoundListener::SetPaused(false);
        PauseManager::OnPause().Add(&AudioControllerBase::Pause);
        AdsInterop::SetMutedAdSounds(volume < AdsMutedBelow);
        for (const AudioGroupSettings& settings : ZUBSettings::settings().audio_groups) {
            // The size before insertion is the new group's index, so the first gets the default
            // name for 0. The order in the settings is therefore the numbering that GetGroup uses.
            groups.emplace_back(settings,
                                AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())));
        }
        SceneLoaderBase::OnScreenObscured().Add(&AudioControllerBase::OnSceneTransitionStart);
        SceneLoaderBase::OnLoadProgressChange().Add(&AudioControllerBase::OnSceneLoadProgressChange);
    }

    // Containers are handed out by reference, and adding at the end of a deque leaves such
    // references valid.
    std::deque<AudioStreamContainer> groups;
    bool valid_play = true;
};

State& SetUp() { return engine::Service<State>(); }

}  // namespace

AudioHandler AudioControllerBase::Play(std::vector<SoundClip> clips, Place place) {
    // Logged, but still returned as a request. Starting it plays nothing and runs its completion
    // actions in the next frame.
    if (clips.empty()) LogMessage("ArgumentNull - AudioClips can not be empty!", true);
    return AudioHandler(std::move(clips), {}, place);
}

AudioHandler AudioControllerBase::Play(std::string_view name, Place place) {
    const SoundClip clip = LocalizationManager::GetSound(name);
    // An unknown name gives an empty request, so the caller can chain setters and Start without a
    // check.
    return clip ? AudioHandler({clip}, {}, place) : AudioHandler();
}

// Splits the list into clips and the pause before each. {"a", "||0.5", "x", "||0.25", "b"}, where
// x has no clip, gives the clips a and b with pauses {0, 0.75}.
AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound, Place place) {
    if (sound.empty()) {
        LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
        return {};
    }
    // A single entry is looked up as a plain name and gets no pause list, since even a pause of 0
    // would make it a sequence.
    if (sound.size() == 1) return Play(sound.front(), place);

    std::vector<SoundClip> clips;
    std::vector<float> pauses;
    float pending = 0;
    for (const std::string_view name : sound) {
        if (name.starts_with(PausePrefix)) {
            // Neighbouring pauses add up, and text that is not a number counts as 0.
            pending += engine::ParseNumber<float>(engine::Trim(name.substr(PausePrefix.size()))).value_or(0);
        } else if (const SoundClip clip = LocalizationManager::GetSound(name)) {
            clips.push_back(clip);
            // Takes the collected pause and resets it. A 0 is stored too, so that pauses and clips
            // keep matching indexes.
            pauses.push_back(std::exchange(pending, 0));
        }
    }
    if (clips.empty()) {
        LogMessage("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(sound), true);
        return {};
    }
    // A pause after the last clip makes this list one longer than the clips.
    if (pending > 0) pauses.push_back(pending);
    return AudioHandler(std::move(clips), std::move(pauses), place);
}

// With duplicates disallowed, the handler looks in the music group for a playing sound with this
// clip's name and takes it over.
PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
    return Play(name)
        .Group(AudioGroupSettings::MUSIC)
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // Needed first: if State were built later, its constructor would put the stored volume over
    // this one.
    SetUp();
    SoundListener::SetVolume(volume);
    // A change that is not saved leaves the ads' muting as it was.
    if (!save_prefs) return;
    engine::Preferences::SetFloat(MainVolumeKey, volume);
    AdsInterop::SetMutedAdSounds(volume < AdsMutedBelow);
}

bool AudioControllerBase::IsMuted() {
    SetUp();
    // Exactly 0 counts as muted, so a volume of 0.005 does not, although it is low enough to mute
    // ads when saved.
    return SoundListener::Volume() == 0;
}

void AudioControllerBase::Pause(bool param) {
    SetUp();
    SoundListener::SetPaused(param);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer& group : GetGroups()) {
        if (!group.IsMusicLike()) group.SetVolume(volume, save_prefs);
    }
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer& group : GetGroups()) {
        if (group.IsMusicLike()) group.SetVolume(volume, save_prefs);
    }
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer& group : GetGroups()) group.Mute(mute, save_prefs);
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    int count = 0;
    for (AudioStreamContainer& group : GetGroups()) count += group.StopSound(snd_name, fade_duration);
    return count;
}

// Music-like groups are skipped, so music can carry on through a scene change.
void AudioControllerBase::ReleaseLeaveMusic() {
    for (AudioStreamContainer& group : GetGroups()) {
        if (!group.IsMusicLike()) group.StopSounds(0);
    }
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
    // A negative index becomes a huge unsigned number, so at() throws for it as well.
    return GetGroups().at(static_cast<std::size_t>(index));
}

std::deque<AudioStreamContainer>& AudioControllerBase::GetGroups() { return SetUp().groups; }

bool AudioControllerBase::IsValidPlay() {
    bool& valid_play = SetUp().valid_play;
    // Reopens the gate once no level is loading, so that a load whose progress never passed the
    // halfway mark cannot leave it closed.
    if (!valid_play && !SceneLoaderBase::IsLoadingLevel()) valid_play = true;
    return valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
    // Closed first, so that no stop handler can start a sound that outlives the scene.
    SetUp().valid_play = false;
    ReleaseLeaveMusic();
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    // A progress of 0.5 still keeps the gate closed; 0.51 opens it.
    SetUp().valid_play = percent > GateOpensAbove;
}

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
    // Errors get past the debug switch.
    if (!error && !ZUBSettings::settings().audio_controller_debug) return;
    engine::Log::Write(error ? engine::LogLevel::Error : engine::LogLevel::Info,
                       std::string(logTag()).append(msg));
}

std::string_view AudioControllerBase::logTag() {
    return Utils::isEditor() ? "<color=#9200E1><b>Audio ► </b></color>" : "Audio ► ";
}

}  // namespace ZUB::Audio
