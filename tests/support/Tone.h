#pragma once

#include <cmath>
#include <cstdint>
#include <string>

/// The bytes of a mono WAV file that holds a steady tone.
inline std::string Tone(double seconds) {
    constexpr std::uint32_t Rate = 44100;
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * Rate));
    std::string file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };
    file += "RIFF";
    put(36 + samples * 2, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // plain samples
    put(1, 2);  // one channel
    put(Rate, 4);
    put(Rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        put(static_cast<std::uint32_t>(std::lround(16000 * std::sin(i * 0.06283185307))), 2);
    }
    return file;
}

/// The mixed loudness of that tone at full volume.
constexpr float ToneLoudness = 0.2056F;
