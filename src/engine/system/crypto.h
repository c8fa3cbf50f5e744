#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

/// The MD5 digest as 32 lower-case hex digits.
std::string md5(std::string_view bytes);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
/// Nothing unless the text is padded base64 and nothing else.
std::optional<std::string> fromBase64(std::string_view text);

/// Bytes that nobody can predict, for keys and tokens.
std::string secureRandomBytes(std::size_t count);

/// Ed25519 signatures. Keys (32 bytes) and signatures (64 bytes) are raw; any 32 random bytes are a private key.
namespace ed25519 {

inline constexpr std::size_t KEY_SIZE = 32;

/// These two give nothing when the private key has the wrong size.
std::optional<std::string> publicKeyOf(std::string_view privateKey);
std::optional<std::string> sign(std::string_view privateKey, std::string_view message);
bool verify(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace ed25519

/// Authenticated encryption (AES-256-GCM) under a raw key.
namespace cipher {

inline constexpr std::size_t KEY_SIZE = 32;

std::string seal(std::string_view key, std::string_view plain);
/// Nothing when the key is wrong or a byte was changed.
std::optional<std::string> open(std::string_view key, std::string_view sealed);

}  // namespace cipher

}  // namespace reef
