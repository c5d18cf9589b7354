#include "engine/sound/Decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <span>
#include <string_view>

#include <vorbis/vorbisfile.h>

namespace engine {

class Decoder::Format {
public:
    Format() = default;
    Format(const Format&) = delete;
    Format& operator=(const Format&) = delete;
    virtual ~Format() = default;

    virtual void Seek(std::int64_t sample) = 0;
    /// Appends up to `count` samples of each channel, interleaved, from -1 to 1 or a little beyond.
    virtual void Read(std::int64_t count, std::vector<float>& levels) = 0;
};

namespace {

namespace fs = std::filesystem;

class Vorbis final : public Decoder::Format {
public:
    explicit Vorbis(const fs::path& path) { open = ov_fopen(path.c_str(), &file) == 0; }
    ~Vorbis() override {
        if (open) ov_clear(&file);
    }
    Vorbis(const Vorbis&) = delete;
    Vorbis& operator=(const Vorbis&) = delete;

    /// Whether the file could be read, with its count of samples and its first stream's channels and rate.
    bool Describe(std::int64_t& samples, int& rate, int& channels) {
        if (!open) return false;
        const vorbis_info* info = ov_info(&file, -1);
        // A file that has lost its end cannot say how long it is.
        samples = ov_pcm_total(&file, -1);
        if (!info || samples < 0) return false;
        rate = static_cast<int>(info->rate);
        channels = width = info->channels;
        return true;
    }

    void Seek(std::int64_t sample) override { ov_pcm_seek(&file, sample); }

    void Read(std::int64_t count, std::vector<float>& levels) override {
        constexpr int LargestRead = 4096;
        while (count > 0) {
            float** channels = nullptr;
            int section = 0;
            const long read = ov_read_float(
                &file, &channels, static_cast<int>(std::min<std::int64_t>(count, LargestRead)), &section);
            // A hole in the data is skipped; the end, or a fault, ends the read.
            if (read == OV_HOLE) continue;
            if (read <= 0) return;
            // A chained file whose next stream has other channels ends where it begins.
            const vorbis_info* info = ov_info(&file, section);
            if (!info || info->channels != width) return;
            for (long i = 0; i < read; ++i) {
                for (int channel = 0; channel < width; ++channel) levels.push_back(channels[channel][i]);
            }
            count -= read;
        }
    }

private:
    OggVorbis_File file{};
    bool open = false;
    int width = 0;
};

/// Uncompressed RIFF WAVE: integers of 8 to 32 bits, or 32-bit floats.
class Wave final : public Decoder::Format {
public:
    explicit Wave(const fs::path& path) : file(path, std::ios::binary) {}

    bool Describe(std::int64_t& samples, int& rate, int& channels) {
        std::array<char, 12> riff{};
        if (!file.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
            std::string_view(riff.data() + 8, 4) != "WAVE")
            return false;
        bool described = false;
        while (file) {
            std::array<char, 8> header{};
            if (!file.read(header.data(), header.size())) return false;
            const std::string_view id(header.data(), 4);
            const std::uint32_t size = Little<std::uint32_t>(std::span(header).subspan(4));
            const std::streamoff next = file.tellg() + (std::streamoff{size} + size % 2);
            if (id == "fmt ") {
                described = ReadFormat(size, rate, channels);
                if (!described) return false;
            } else if (id == "data") {
                if (!described) return false;
                start = file.tellg();
                file.seekg(0, std::ios::end);
                // A file cut short plays what it has.
                const std::streamoff length = std::min<std::streamoff>(size, file.tellg() - start);
                frames = length / frameBytes;
                samples = frames;
                Seek(0);
                return static_cast<bool>(file);
            }
            file.seekg(next);
        }
        return false;
    }

    void Seek(std::int64_t sample) override {
        position = std::clamp<std::int64_t>(sample, 0, frames);
        file.clear();
        file.seekg(start + static_cast<std::streamoff>(position * frameBytes));
    }

    void Read(std::int64_t count, std::vector<float>& levels) override {
        const std::int64_t wanted = std::min(count, frames - position);
        if (wanted <= 0) return;
        bytes.resize(static_cast<std::size_t>(wanted * frameBytes));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        const std::int64_t read = file.gcount() / frameBytes;
        position += read;
        const auto sampleBytes = static_cast<std::size_t>(bits / 8);
        const std::span<const std::uint8_t> data(bytes.data(), static_cast<std::size_t>(read * frameBytes));
        for (std::size_t at = 0; at < data.size(); at += sampleBytes)
            levels.push_back(Level(data.subspan(at, sampleBytes)));
    }

private:
    static constexpr std::uint16_t Integers = 1;
    static constexpr std::uint16_t Floats = 3;
    static constexpr std::uint16_t Extensible = 0xFFFE;

    template <class T>
    static T Little(std::span<const char> bytes) {
        T value = 0;
        for (std::size_t i = sizeof(T); i-- > 0;)
            value = static_cast<T>((value << 8) | static_cast<std::uint8_t>(bytes[i]));
        return value;
    }

    bool ReadFormat(std::uint32_t size, int& rate, int& channels) {
        constexpr std::uint32_t Plain = 16;
        constexpr std::uint32_t WithSubformat = 26;
        if (size < Plain) return false;
        std::array<char, WithSubformat> fields{};
        if (!file.read(fields.data(), std::min(size, WithSubformat))) return false;
        const std::span<const char> at(fields);
        encoding = Little<std::uint16_t>(at);
        channels = Little<std::uint16_t>(at.subspan(2));
        rate = static_cast<int>(Little<std::uint32_t>(at.subspan(4)));
        frameBytes = Little<std::uint16_t>(at.subspan(12));
        bits = Little<std::uint16_t>(at.subspan(14));
        // The encoding of an extensible file is the start of its subformat.
        if (encoding == Extensible)
            encoding = size >= WithSubformat ? Little<std::uint16_t>(at.subspan(24)) : 0;
        const bool known = (encoding == Integers && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                           (encoding == Floats && bits == 32);
        return known && channels > 0 && rate > 0 && frameBytes == channels * (bits / 8);
    }

    /// As the levels of a float file: integers are divided by the largest power of two in their range.
    float Level(std::span<const std::uint8_t> sample) const {
        if (encoding == Floats) {
            std::uint32_t word = 0;
            for (std::size_t i = 4; i-- > 0;) word = (word << 8) | sample[i];
            return std::bit_cast<float>(word);
        }
        if (bits == 8) return static_cast<float>(sample[0] - 128) * (1.0F / 0x80);
        // Into the top of a 32-bit integer, whose sign is then the sample's.
        std::uint32_t word = 0;
        for (std::size_t i = sample.size(); i-- > 0;) word = (word << 8) | sample[i];
        word <<= 32 - bits;
        return static_cast<float>(std::bit_cast<std::int32_t>(word)) * (1.0F / 0x80000000U);
    }

    std::ifstream file;
    std::streamoff start = 0;
    std::int64_t frames = 0;
    std::int64_t position = 0;
    std::uint16_t encoding = 0;
    int bits = 0;
    int frameBytes = 1;
    std::vector<std::uint8_t> bytes;
};

/// The format that a file's first bytes name, described, or null.
std::unique_ptr<Decoder::Format> Open(const fs::path& path, std::int64_t& samples, int& rate, int& channels) {
    std::array<char, 4> magic{};
    std::ifstream(path, std::ios::binary).read(magic.data(), magic.size());
    const std::string_view kind(magic.data(), magic.size());
    if (kind == "OggS") {
        auto vorbis = std::make_unique<Vorbis>(path);
        if (vorbis->Describe(samples, rate, channels)) return vorbis;
    } else if (kind == "RIFF") {
        auto wave = std::make_unique<Wave>(path);
        if (wave->Describe(samples, rate, channels)) return wave;
    }
    return nullptr;
}

}  // namespace

Decoder::Decoder(const fs::path& path) {
    format = Open(path, samples, rate, channels);
    if (channels < 1 || channels > 2) format.reset();
}

Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

void Decoder::Seek(std::int64_t sample) {
    if (format) format->Seek(sample);
}

std::vector<std::int16_t> Decoder::Read(std::int64_t count) {
    if (!format || count <= 0) return {};
    std::vector<float> levels;
    levels.reserve(static_cast<std::size_t>(count * channels));
    format->Read(count, levels);
    // Vorbis peaks may pass 1, and a float file may hold anything: what is not a number is silence.
    std::vector<std::int16_t> samples(levels.size());
    std::ranges::transform(levels, samples.begin(), [](float level) {
        if (std::isnan(level)) return std::int16_t{0};
        return static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) * INT16_MAX);
    });
    return samples;
}

}  // namespace engine
