/*
 * Checks the digest, Base64 and signature functions against published examples and against input
 * that they must refuse. Malformed text or a key of the wrong length yields an empty optional,
 * while a bad signature or public key makes verify() return false.
 */
#include "engine/system/crypto.h"

#include <gtest/gtest.h>

namespace reef::test {
namespace {

TEST(Crypto, Md5MatchesTheStandardsExamples) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Crypto, Base64IsStrict) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // In turn these lack padding, hold padding alone, use a sign outside the alphabet, go on after
    // the padding or contain blanks.
    for (const char* text : {"Zg", "Zg=", "====", "==", "Z!==", "Zg==Zg==", " Zg==", "    "}) {
        EXPECT_EQ(fromBase64(text), std::nullopt) << text;
    }
}

TEST(Crypto, Ed25519MatchesTheStandardsExampleAndRefusesForgeries) {
    const std::string privateKey = *fromBase64("TM3Pvja/ocvlqaZK0NRVX0bMLO13x5Xw0ud03I+6neo=");
    const std::string publicKey = *ed25519::publicKeyOf(privateKey);
    const std::string signature = *ed25519::sign(privateKey, "r");
    EXPECT_EQ(toHex(publicKey), "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    // Ed25519 signatures are deterministic, so signing the same message with the same key can be
    // compared with a fixed prefix.
    EXPECT_TRUE(toHex(signature).starts_with("92a009a9f0d4cab8720e820b5f642540"));

    EXPECT_TRUE(ed25519::verify(publicKey, "r", signature));
    EXPECT_FALSE(ed25519::verify(publicKey, "s", signature));
    EXPECT_FALSE(ed25519::verify(publicKey, "r", ""));
    EXPECT_FALSE(ed25519::verify("", "r", signature));
    EXPECT_FALSE(ed25519::verify(*ed25519::publicKeyOf(secureRandomBytes(ed25519::KEY_SIZE)), "r", signature));
    EXPECT_EQ(ed25519::sign("short", "r"), std::nullopt);
}

}  // namespace
}  // namespace reef::test
