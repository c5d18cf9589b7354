#pragma once

#include <string>
#include <string_view>

/// Bytes in, bytes out. Bad input throws `std::invalid_argument`.
namespace engine::crypto {

std::string Md5(std::string_view data);

std::string ToBase64(std::string_view data);
std::string FromBase64(std::string_view text);

enum class Direction { Decrypt, Encrypt };

/// AES-256 in ECB mode with PKCS #7 padding.
std::string Aes(Direction direction, std::string_view key, std::string_view data);

}  // namespace engine::crypto
