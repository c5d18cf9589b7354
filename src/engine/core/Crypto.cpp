/*
 * Hashes, encodes and encrypts byte strings with OpenSSL's EVP functions. The library is loaded on
 * first use, and its functions are looked up by name with the types that the OpenSSL header
 * declares. The Base64 and AES functions make their output large enough for the longest result,
 * let the library write into it, then cut it to the length reported.
 */
#include "engine/core/Crypto.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>

#include "engine/core/LoadedLibrary.h"

namespace engine::crypto {
namespace {

/// Loading it makes 1.4 MB resident, and the game needs it only now and then, alongside a web request.
const LoadedLibrary& Library() {
    // Made by the first caller, even if several threads arrive at once, and kept until the process
    // exits.
    static const LoadedLibrary library("libcrypto.so.3");
    return library;
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Md5(std::string_view data) {
    const LoadedLibrary& library = Library();
    const EVP_MD* md5 = library.Find<decltype(&EVP_md5)>("EVP_md5")();
    // The digest is 16 raw bytes, not hexadecimal text.
    std::string digest(library.Find<decltype(&EVP_MD_get_size)>("EVP_MD_get_size")(md5), '\0');
    library.Find<decltype(&EVP_Digest)>("EVP_Digest")(data.data(), data.size(), Bytes(digest), nullptr, md5,
                                                      nullptr);
    return digest;
}

std::string ToBase64(std::string_view data) {
    const LoadedLibrary& library = Library();
    // Four characters for every three bytes begun, and one more for the zero that EVP_EncodeBlock
    // appends. Four bytes reserve 6 / 3 * 4 + 1 = 9, and the resize leaves 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(library.Find<decltype(&EVP_EncodeBlock)>("EVP_EncodeBlock")(Bytes(text), Bytes(data),
                                                                            static_cast<int>(data.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    const LoadedLibrary& library = Library();
    std::string data(text.size(), '\0');
    const int size = library.Find<decltype(&EVP_DecodeBlock)>("EVP_DecodeBlock")(
        Bytes(data), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" reports 3, and taking off 2
    // leaves the single byte "A". Its failure value, -1, is below every possible padding, so the
    // check beneath catches that too.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding) throw std::invalid_argument("the text is not Base64");
    data.resize(size - padding);
    return data;
}

std::string Aes(Direction direction, std::string_view key, std::string_view data) {
    constexpr std::size_t KeySize = 32;
    // Must come before the cipher is set up, which gets a bare pointer and reads 32 bytes from it.
    if (key.size() != KeySize) throw std::invalid_argument("the key is not 32 characters long");

    const LoadedLibrary& library = Library();
    const auto init = library.Find<decltype(&EVP_CipherInit)>("EVP_CipherInit");
    const auto update = library.Find<decltype(&EVP_CipherUpdate)>("EVP_CipherUpdate");
    const auto finish = library.Find<decltype(&EVP_CipherFinal)>("EVP_CipherFinal");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        library.Find<decltype(&EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new")(),
        library.Find<decltype(&EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free"));
    const EVP_CIPHER* aes = library.Find<decltype(&EVP_aes_256_ecb)>("EVP_aes_256_ecb")();
    // Padding can add up to a whole block: 16 bytes encrypt to 32.
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // `Direction` is passed as a number, so Decrypt must stay 0 and Encrypt 1. The last call
    // writes behind the body and, when decrypting, checks the padding, so data cut off within a
    // block fails there.
    if (init(cipher.get(), aes, Bytes(key), nullptr, static_cast<int>(direction)) != 1 ||
        update(cipher.get(), Bytes(result), &body, Bytes(data), static_cast<int>(data.size())) != 1 ||
        finish(cipher.get(), Bytes(result) + body, &tail) != 1) {
        throw std::invalid_argument("the data does not fit the key");
    }
    result.resize(body + tail);
    return result;
}

}  // namespace engine::crypto
