/*
 * Wraps OpenSSL for digests, random bytes, Ed25519 signatures and AES-256-GCM, with hex and Base64
 * beside them. Unusable keys and input that does not decode or verify come back as an empty
 * optional or false, whereas `md5`, `secureRandomBytes` and `seal` call `fail`. OpenSSL's objects
 * are held by owning pointers, so every early return frees them. `seal` and `open` share
 * `runCipher` and must agree on the order of nonce, tag and encrypted bytes.
 */
#include "engine/system/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/error.h"

namespace reef {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr std::size_t MD5_SIZE = 16;
constexpr std::size_t SIGNATURE_SIZE = 64;
// OpenSSL's default nonce length for GCM. `runCipher` sets no other, so this cannot change alone.
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes straight into the string, so it must already have its full size.
unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int lengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// Null when the bytes do not have the length of a private key; the callers test for that.
Key privateKeyFrom(std::string_view bytes) {
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, in(bytes), bytes.size()), EVP_PKEY_free};
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Makes the tag when encrypting and checks it when decrypting.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    // OpenSSL gets only a pointer and reads a full key from it, so a shorter one would be read
    // past its end.
    if (key.size() != cipher::KEY_SIZE) return std::nullopt;
    const CipherContext owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    // GCM adds no padding: the output is as long as the input.
    std::string output(input.size(), '\0');
    int length = 0;
    // The order matters. Decrypting, the tag must be set before the final call, which checks it;
    // encrypting, it can be read only after that call has made it. The first step that fails skips
    // the rest.
    const bool done = EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, in(key), in(nonce), encrypts) == 1 &&
                      (input.empty() || EVP_CipherUpdate(context, out(output), &length, in(input), lengthOf(input))) &&
                      (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1) &&
                      EVP_CipherFinal_ex(context, out(output) + length, &length) == 1 &&
                      (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()) == 1);
    // Decrypted bytes whose tag does not match are dropped here and never reach the caller.
    if (!done) return std::nullopt;
    return output;
}

}  // namespace

std::string md5(std::string_view bytes) {
    std::string digest(MD5_SIZE, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), out(digest), nullptr, EVP_md5(), nullptr) != 1)
        fail("MD5 is unavailable");
    return toHex(digest);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    // The bytes are read as unsigned, or those from 0x80 up could give a negative index. 0xa7
    // becomes "a7".
    for (const unsigned char byte : bytes) hex += {DIGITS[byte >> 4], DIGITS[byte & 0xf]};
    return hex;
}

std::string toBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the zero that the encoder writes at
    // the end. Four bytes need 9, of which the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), lengthOf(bytes)));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty()) return "";
    std::string bytes(text.size(), '\0');
    // The decoder counts padding as zero bytes: "TQ==" gives 3, and taking off 2 leaves the one
    // real byte.
    const int paddedLength = EVP_DecodeBlock(out(bytes), in(text), lengthOf(text));
    const int padding = text.ends_with('=') + text.ends_with("==");
    // Also catches the decoder's -1 for a failure, as the padding is at least 0.
    if (paddedLength < padding) return std::nullopt;
    bytes.resize(paddedLength - padding);
    // The decoder forgives white space and misplaced padding.
    if (toBase64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(out(bytes), lengthOf(bytes)) != 1) fail("the system has no random numbers to give");
    return bytes;
}

std::optional<std::string> ed25519::publicKeyOf(std::string_view privateKey) {
    const Key key = privateKeyFrom(privateKey);
    std::string publicKey(KEY_SIZE, '\0');
    std::size_t size = publicKey.size();
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), out(publicKey), &size) != 1) return std::nullopt;
    return publicKey;
}

std::optional<std::string> ed25519::sign(std::string_view privateKey, std::string_view message) {
    const Key key = privateKeyFrom(privateKey);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(SIGNATURE_SIZE, '\0');
    std::size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing; for the same reason the message is
    // signed in one call and not piece by piece.
    const bool done = key && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                      EVP_DigestSign(context.get(), out(signature), &size, in(message), message.size()) == 1;
    if (!done) return std::nullopt;
    return signature;
}

bool ed25519::verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    // Checked first, because the key is then read with the fixed length and not with that of the
    // view.
    if (publicKey.size() != KEY_SIZE || signature.size() != SIGNATURE_SIZE) return false;
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, in(publicKey), KEY_SIZE), EVP_PKEY_free);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Compared with 1, since OpenSSL can also report an error as a negative number, which would
    // count as true.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), in(signature), signature.size(), in(message), message.size()) == 1;
}

std::string cipher::seal(std::string_view key, std::string_view plain) {
    // Fresh for each message: GCM loses its protection when a nonce is used twice with one key.
    const std::string nonce = secureRandomBytes(NONCE_SIZE);
    std::string tag(TAG_SIZE, '\0');
    const auto encrypted = runCipher(Direction::Encrypt, key, nonce, plain, tag);
    if (!encrypted) fail("cannot encrypt with a key of {} bytes", key.size());
    // The nonce and tag are not secret and travel in front: 5 bytes of text become 33.
    return nonce + tag + *encrypted;
}

std::optional<std::string> cipher::open(std::string_view key, std::string_view sealed) {
    // Keeps the cuts below within range. Exactly 28 bytes are allowed and stand for an empty text.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    std::string tag(sealed.substr(NONCE_SIZE, TAG_SIZE));
    // A wrong key or a changed nonce, tag or text fails the tag check and gives an empty result.
    return runCipher(Direction::Decrypt, key, sealed.substr(0, NONCE_SIZE), sealed.substr(NONCE_SIZE + TAG_SIZE), tag);
}

}  // namespace reef
