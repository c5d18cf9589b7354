#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Reads a mono or stereo sound file, Ogg Vorbis or uncompressed WAV, piece by piece. Any other file reads as
/// empty.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& path);
    Decoder(Decoder&&) noexcept;
    Decoder& operator=(Decoder&&) noexcept;
    ~Decoder();

    std::int64_t SampleCount() const { return format ? samples : 0; }
    int SampleRate() const { return rate; }
    int Channels() const { return channels; }

    void Seek(std::int64_t sample);
    /// Up to `count` samples of each channel, interleaved; none at the end.
    std::vector<std::int16_t> Read(std::int64_t count);

    /// One kind of file.
    class Format;

private:
    std::unique_ptr<Format> format;
    std::int64_t samples = 0;
    int rate = 0;
    int channels = 0;
};

}  // namespace engine
