#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <sndfile.h>

namespace engine {

/// Reads a mono or stereo sound file piece by piece. Any other file reads as empty.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& path);

    std::int64_t SampleCount() const { return file ? format.frames : 0; }
    int SampleRate() const { return format.samplerate; }
    int Channels() const { return format.channels; }

    void Seek(std::int64_t sample);
    /// Up to `count` samples of each channel, interleaved; none at the end.
    std::vector<std::int16_t> Read(std::int64_t count);

private:
    SF_INFO format{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

}  // namespace engine
