/*
 * Turns a text into AES output wrapped in Base64, and back, with one key held for the object's
 * life. Numbers take the same road with one more layer: their four raw bytes are first written as
 * Base64, and that text is then enciphered like any other.
 */
#pragma once

#include <array>
#include <bit>
#include <stdexcept>
#include <string>

#include "engine/core/Crypto.h"

namespace ZUB {

/// Enciphers texts and numbers as Base64 text. A malformed input or a wrong key throws.
class EncryptionTool {
public:
    /// The key is 32 ASCII characters.
    explicit EncryptionTool(std::string key) : key(std::move(key)) {}

    std::string EncryptString(std::string_view sourceString) const {
        using namespace engine::crypto;
        return ToBase64(Aes(Direction::Encrypt, key, sourceString));
    }

    std::string DecryptString(std::string_view sourceString) const {
        using namespace engine::crypto;
        return Aes(Direction::Decrypt, key, FromBase64(sourceString));
    }

    std::string EncryptInt(int value) const { return EncryptNumber(value); }
    std::string EncryptFloat(float value) const { return EncryptNumber(value); }
    int DecryptInt(std::string_view text) const { return DecryptNumber<int>(text); }
    float DecryptFloat(std::string_view text) const { return DecryptNumber<float>(text); }

    void Dispose() { key.clear(); }

private:
    using Bytes = std::array<char, 4>;
    // The bytes are stored in memory order, so a big-endian build would read saved numbers
    // differently.
    static_assert(std::endian::native == std::endian::little);

    template <class Number>
    std::string EncryptNumber(Number value) const {
        const auto bytes = std::bit_cast<Bytes>(value);
        return EncryptString(engine::crypto::ToBase64({bytes.data(), bytes.size()}));
    }

    template <class Number>
    Number DecryptNumber(std::string_view text) const {
        // Undoes the layers in reverse: DecryptString removes the outer Base64 and the cipher,
        // then the inner Base64 yields the bytes.
        const std::string decoded = engine::crypto::FromBase64(DecryptString(text));
        Bytes bytes{};
        // copy() reports how many bytes it found; fewer than four cannot fill a number.
        if (decoded.copy(bytes.data(), bytes.size()) != bytes.size())
            throw std::invalid_argument("not a number");
        return std::bit_cast<Number>(bytes);
    }

    std::string key;
};

}  // namespace ZUB
