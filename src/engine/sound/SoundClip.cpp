/*
 * Finds sound files by name and gives out handles that point to one shared record per file. The
 * record is filled by Opened on first need, and Decode hands over the decoder left from that, if
 * there is one.
 */
#include "engine/sound/SoundClip.h"

#include <array>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

// In order of preference: with both files present, Find takes the Ogg one.
constexpr std::array Extensions{".ogg", ".wav"};

}  // namespace

// Handles point into this map, whose entries keep their address as others are added.
struct SoundClip::Catalogue {
    std::map<std::filesystem::path, Info> clips;
};

SoundClip SoundClip::Find(std::string_view path) {
    SoundClip clip;
    for (const char* extension : Extensions) {
        const auto file = Resources::Find(std::string(path) + extension);
        if (!file) continue;
        // A file found before keeps its record, so its handles compare equal and share what was
        // learnt.
        clip.info = &Service<Catalogue>().clips.try_emplace(*file, Info{*file}).first->second;
        break;
    }
    return clip;
}

std::vector<SoundClip> SoundClip::List(std::string_view folder) {
    std::vector<SoundClip> clips;
    for (const std::string& path : Resources::List(folder)) {
        for (const std::string_view extension : Extensions) {
            if (path.ends_with(extension))
                clips.push_back(Find(path.substr(0, path.size() - extension.size())));
        }
    }
    return clips;
}

std::string SoundClip::Name() const { return info ? info->file.stem().string() : std::string{}; }

float SoundClip::Length() const {
    return info ? static_cast<float>(static_cast<double>(SampleCount()) / SampleRate()) : 0;
}

// Needs a clip that is not empty. The kept decoder goes to the first caller; later ones open the
// file anew.
Decoder SoundClip::Decode() const {
    Opened();
    if (!info->unread) return Decoder(info->file);
    Decoder decoder = std::move(*info->unread);
    info->unread.reset();
    return decoder;
}

const SoundClip::Info& SoundClip::Opened() const {
    if (info->opened) return *info;
    // Set before reading, so a failure is logged once and the Length call below does not come back
    // in here.
    info->opened = true;
    Decoder decoder(info->file);
    if (decoder.SampleCount() == 0) {
        Log::Error("Cannot read the sound " + info->file.string());
    } else {
        info->sampleCount = decoder.SampleCount();
        info->sampleRate = decoder.SampleRate();
        // A short clip is decoded whole when it first sounds, which is mostly at once.
        if (Length() <= LongestDecodedWhole) info->unread = std::move(decoder);
    }
    return *info;
}

void Read(const Value& value, SoundClip& out) {
    out = value.IsNull() ? SoundClip{} : SoundClip::Find(value.String());
    if (!value.IsNull() && !out) value.Fail("there is no sound \"" + value.String() + '"');
}

}  // namespace engine
