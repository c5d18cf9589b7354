// A sound file, as a sound designer hands it over: Ogg Vorbis, WAV, or neither, read through and sought in.
#include <fstream>

#include "Launch.h"
#include "engine/sound/Decoder.h"

namespace {

constexpr std::int64_t Piece = 1000;

/// A Vorbis packet, however small, decodes to at most half of the largest block.
constexpr std::int64_t MostFramesAByte = 4096;

/// Reads to the end in pieces and gives the samples of each channel that it read.
std::int64_t ReadThrough(engine::Decoder& decoder, std::size_t fileSize) {
    std::int64_t read = 0;
    for (std::vector<std::int16_t> piece; !(piece = decoder.Read(Piece)).empty();) {
        fuzz::Expect(piece.size() % static_cast<std::size_t>(decoder.Channels()) == 0,
                     "a read holds whole frames");
        const auto frames = static_cast<std::int64_t>(piece.size()) / decoder.Channels();
        fuzz::Expect(frames <= Piece, "a read gives no more than asked for");
        read += frames;
        // A damaged stream may say that it is shorter than it decodes, but it cannot decode without end.
        fuzz::Expect(read <= decoder.SampleCount() + static_cast<std::int64_t>(fileSize) * MostFramesAByte,
                     "a read ends");
    }
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "sound";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Decoder decoder(path);
    if (decoder.SampleCount() == 0) {
        fuzz::Expect(decoder.Read(Piece).empty(), "a file that is not a sound reads as empty");
        return 0;
    }
    fuzz::Expect(decoder.SampleCount() > 0, "a sound has a length");
    fuzz::Expect(decoder.Channels() == 1 || decoder.Channels() == 2, "a sound is mono or stereo");
    fuzz::Expect(decoder.SampleRate() > 0, "a sound has a rate");

    // An uncompressed file holds exactly what it says, or what is left of it.
    const bool wave = fuzz::Text(data, size).starts_with("RIFF");
    const std::int64_t all = ReadThrough(decoder, size);
    fuzz::Expect(!wave || all == decoder.SampleCount(), "a WAV file reads as long as it says");
    const std::int64_t middle = decoder.SampleCount() / 2;
    decoder.Seek(middle);
    const std::int64_t rest = ReadThrough(decoder, size);
    fuzz::Expect(!wave || rest == all - middle, "a WAV file read from the middle gives its second half");
    decoder.Seek(-1);
    (void)decoder.Read(Piece);
    return 0;
}
