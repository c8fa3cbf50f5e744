/*
 * Makes and checks password digests: `of` draws a new salt for each, and `matches` repeats the
 * derivation with the stored salt and rounds.
 */
#include "server/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/base/error.h"
#include "engine/system/crypto.h"

namespace reef::server {
namespace {

constexpr std::size_t SALT_SIZE = 16;
constexpr int DIGEST_SIZE = 32;

std::string digestOf(std::string_view password, const std::string& salt, int rounds) {
    std::string digest(DIGEST_SIZE, '\0');
    const int done =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), DIGEST_SIZE, reinterpret_cast<unsigned char*>(digest.data()));
    if (done != 1) fail("a password could not be hashed");
    return toHex(digest);
}

}  // namespace

PasswordHash PasswordHash::of(std::string_view password, int rounds) {
    // The salt's 32 hex digits, not its 16 raw bytes, go into the derivation, so decoding them
    // first would make stored hashes stop matching.
    const std::string salt = toHex(secureRandomBytes(SALT_SIZE));
    return {rounds, salt, digestOf(password, salt, rounds)};
}

bool PasswordHash::matches(std::string_view password) const {
    if (rounds < 1) return false;
    const std::string given = digestOf(password, salt, rounds);
    // The sizes must agree first, as the comparison reads that many bytes of both.
    return given.size() == digest.size() && CRYPTO_memcmp(given.data(), digest.data(), given.size()) == 0;
}

}  // namespace reef::server
