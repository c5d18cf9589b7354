#include "engine/core/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace engine::crypto {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Md5(std::string_view data) {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    EVP_Digest(data.data(), data.size(), Bytes(digest), nullptr, EVP_md5(), nullptr);
    return digest;
}

std::string ToBase64(std::string_view data) {
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(data), static_cast<int>(data.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string data(text.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(data), Bytes(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding) throw std::invalid_argument("the text is not Base64");
    data.resize(size - padding);
    return data;
}

std::string Aes(Direction direction, std::string_view key, std::string_view data) {
    constexpr std::size_t KeySize = 32;
    if (key.size() != KeySize) throw std::invalid_argument("the key is not 32 characters long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit(cipher.get(), EVP_aes_256_ecb(), Bytes(key), nullptr, static_cast<int>(direction)) !=
            1 ||
        EVP_CipherUpdate(cipher.get(), Bytes(result), &body, Bytes(data), static_cast<int>(data.size())) !=
            1 ||
        EVP_CipherFinal(cipher.get(), Bytes(result) + body, &tail) != 1) {
        throw std::invalid_argument("the data does not fit the key");
    }
    result.resize(body + tail);
    return result;
}

}  // namespace engine::crypto
