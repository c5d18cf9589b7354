#include "engine/sound/Decoder.h"

#include <algorithm>

namespace engine {

Decoder::Decoder(const std::filesystem::path& path)
    : file(sf_open(path.c_str(), SFM_READ, &format), sf_close) {
    // An Ogg file that has lost its end reports the largest count.
    if (format.channels > 2 || format.frames == SF_COUNT_MAX) file.reset();
}

void Decoder::Seek(std::int64_t sample) {
    if (file) sf_seek(file.get(), sample, SEEK_SET);
}

std::vector<std::int16_t> Decoder::Read(std::int64_t count) {
    if (!file) return {};
    // Vorbis peaks may pass 1, and the library's own conversion to integers wraps them round.
    std::vector<float> levels(static_cast<std::size_t>(count * format.channels));
    levels.resize(
        static_cast<std::size_t>(sf_readf_float(file.get(), levels.data(), count) * format.channels));
    std::vector<std::int16_t> samples(levels.size());
    std::ranges::transform(levels, samples.begin(), [](float level) {
        return static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) * INT16_MAX);
    });
    return samples;
}

}  // namespace engine
