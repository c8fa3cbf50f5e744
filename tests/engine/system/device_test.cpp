/*
 * Checks what the device and the native bridge let through, what they remember and what they write
 * to the log, using a recording virtual device in place of a real browser.
 */
#include "engine/system/desktop_device.h"
#include "engine/system/key_value_store.h"
#include "support/system_probes.h"
#include "support/system_test.h"

namespace reef::test {
namespace {

using DeviceFacade = SystemTest;

TEST_F(DeviceFacade, OpensWebAddressesOnly) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "ftp://h/a", "http://"}) {
        EXPECT_FALSE(device().openUrl(address)) << address;
    }
    EXPECT_TRUE(device().openUrl("https://example.com/get?a=1&b=`id` x"));
    // The refused addresses must be absent from this list too. Backquotes and the blank are
    // escaped, while the signs that structure the query stay as they are.
    EXPECT_THAT(virtualDevice().openedUrls(), testing::ElementsAre("https://example.com/get?a=1&b=%60id%60%20x"));
}

TEST_F(DeviceFacade, ADesktopKeepsItsIdentifierAndAlwaysReachesItself) {
    KeyValueStore otherProfile(files(), root + "other.json");
    const DesktopDevice desktop(Platform::Ios, keyValueStore());
    // The identifier lives in the key-value store: a second device on the same store repeats it,
    // and one on another store gets its own.
    EXPECT_EQ(DesktopDevice(Platform::Ios, keyValueStore()).identifier(), desktop.identifier());
    EXPECT_NE(DesktopDevice(Platform::Ios, otherProfile).identifier(), desktop.identifier());
    EXPECT_THAT(desktop.hardwareAddress(), testing::MatchesRegex("([0-9a-f]{2}:){5}[0-9a-f]{2}"));
    for (const char* host : {"127.0.0.1", "::1", "localhost"})
        EXPECT_EQ(desktop.reachability(host), Reachability::WiFi);
}

TEST_F(DeviceFacade, NativeCallsNeverLogTheirArguments) {
    const NativeCall pay{"PayHelper", "pay", {"signed-order"}};
    EXPECT_EQ(nativeBridge().call(pay), std::nullopt);
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("PayHelper.pay"), Not(testing::HasSubstr("signed-order"))));

    // From here on the calls are recorded, which shows that the arguments missing from the log
    // still reach the receiver.
    const auto calls = recordNativeCalls();
    nativeBridge().call(pay);
    EXPECT_EQ(calls->at(0).arguments, pay.arguments);
}

}  // namespace
}  // namespace reef::test
