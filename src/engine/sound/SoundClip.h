#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/sound/Decoder.h"

namespace engine {

/// An Ogg or WAV file among the resources. The handle is cheap to copy, and good for the launch. The file is
/// opened only when its length is asked or it is played; an unreadable one is logged once and has no length.
class SoundClip {
public:
    SoundClip() = default;

    /// By its path without the extension. An empty clip when there is no such file.
    static SoundClip Find(std::string_view path);
    /// Every clip in a folder and below it.
    static std::vector<SoundClip> List(std::string_view folder);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const SoundClip&) const = default;

    /// The file's name without the extension; empty for an empty clip.
    std::string Name() const;
    const std::filesystem::path& File() const { return info->file; }

    /// Of one channel.
    std::int64_t SampleCount() const { return Opened().sampleCount; }
    int SampleRate() const { return Opened().sampleRate; }
    /// In seconds.
    float Length() const;

    /// Clips up to this long are decoded whole when they first sound; longer ones are streamed.
    static constexpr float LongestDecodedWhole = 3;  // seconds

    /// A decoder at the clip's first sample. Opening one is costly, so a short clip's first is the one that
    /// was opened to learn its length.
    Decoder Decode() const;

private:
    struct Info {
        std::filesystem::path file;
        bool opened = false;
        std::int64_t sampleCount = 0;
        int sampleRate = 1;
        /// Opened for the length and not read yet.
        std::optional<Decoder> unread;
    };
    struct Catalogue;

    const Info& Opened() const;

    Info* info = nullptr;
};

/// A clip's path without the extension, or null.
void Read(const Value& value, SoundClip& out);

}  // namespace engine
