/*
 * Checks the conversion between message structs and wire bytes, which is steered by descriptor
 * sets registered at run time. Field numbers and types come from the registered set, so the tests
 * alter a set and expect the codec to follow it. Plain integers take a path of their own and need
 * no set. Unreadable input makes `decode` return nothing, while a bad set or an unregistered type
 * on encoding throws.
 */
#include "utils/protocol/codec.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/system/files.h"
#include "msg/auth.h"
#include "msg/catch_fish.h"
#include "support/hex.h"

namespace reef::test {
namespace {

using google::protobuf::FieldDescriptorProto;
using msg::catch_fish::RoomInfo;

class CodecTest : public ::testing::Test {
protected:
    static std::string descriptorSet(const std::string& name) { return files().read("pb/" + name).value(); }

    /// The set as another operator might have compiled it.
    static std::string edited(const std::string& name, const std::function<void(FieldDescriptorProto&)>& edit) {
        // Works on a parsed copy, so the stored file stays as it is. The edit reaches the fields
        // of top-level messages, not those of messages nested in them.
        google::protobuf::FileDescriptorSet set;
        set.ParseFromString(descriptorSet(name));
        for (auto& file : *set.mutable_file()) {
            for (auto& message : *file.mutable_message_type()) {
                for (auto& field : *message.mutable_field()) edit(field);
            }
        }
        return set.SerializeAsString();
    }

    Engine engine;
    Codec codec;
    // The first player leaves `aimObjectId` unset and the second sets it to 0, a difference that
    // must survive the wire. The gold of 5,000,000,000 does not fit into 32 bits.
    const RoomInfo room{.roomId = 7,
                        .players = {{.roleId = 100001, .nickname = "小鱼", .gold = 5'000'000'000}, {.aimObjectId = 0}},
                        .fishes = {{.bornX = -1.5F, .children = {3, 4}}},
                        .curTime = 0.25};
};

TEST_F(CodecTest, ReadsWhatProtocEncodesWithDefaultsAndAbsenceIntact) {
    codec.registerDescriptorSet("catch_fish.pb", descriptorSet("catch_fish.pb"));
    // The fields that `room` names, through `protoc --encode=catch_fish.RoomInfo`.
    const auto decoded = codec.decode<RoomInfo>(
        hex("0807121208a18d061a06e5b08fe9b1bc2880e497d012120250001a092d0000c0bf4003400421000000000000d03f"));

    ASSERT_EQ(decoded, room);
    // The bytes do not hold this field, so the 10 is a default.
    EXPECT_EQ(decoded->minGunLevel, 10);
    EXPECT_EQ(decoded->players[0].aimObjectId, std::nullopt);
    EXPECT_EQ(codec.decode<RoomInfo>(codec.encode(room)), room);
}

TEST_F(CodecTest, AnUnsetFieldIsAbsentOnTheWireAndOneSetToZeroIsNot) {
    using msg::catch_fish::FireInfo;
    codec.registerDescriptorSet("catch_fish.pb", descriptorSet("catch_fish.pb"));
    const std::string request = hex("09 000000000000f83f 11 0000000000000040");  // fireAngle 1.5, fireTime 2

    EXPECT_EQ(codec.encode(FireInfo{.fireAngle = 1.5, .fireTime = 2}), request);
    // Field 3 holding an integer has the tag 3 * 8 = 24, or 18 in hexadecimal, followed by the
    // value 00. A zero that was set is thus written out.
    EXPECT_EQ(codec.encode(FireInfo{.fireAngle = 1.5, .fireTime = 2, .roleId = 0}), request + hex("1800"));
    EXPECT_EQ(codec.decode<FireInfo>(request)->roleId, std::nullopt);
}

TEST_F(CodecTest, FollowsRenumberedFields) {
    codec.registerDescriptorSet("",
                                edited("catch_fish.pb", [](auto& field) { field.set_number(15 - field.number()); }));

    // Number n becomes 15 - n, so `bulletId` moves from 1 to 14 and `fishId` from 2 to 13. The
    // tags are 14 * 8 = 0x70 and 13 * 8 = 0x68, and `fishId` now comes first because its number is
    // lower.
    EXPECT_EQ(codec.encode(msg::catch_fish::Hit{.bulletId = 1, .fishId = 2}), hex("6802 7001"));
    EXPECT_EQ(codec.decode<RoomInfo>(codec.encode(room)), room);
}

TEST_F(CodecTest, ConvertsOtherFieldTypesAndSkipsFieldsThatTheSetLacks) {
    // Stands for a server whose set differs from the structs: a number sent as text, an integer
    // sent as a double and a field known under another name.
    codec.registerDescriptorSet("", edited("auth.pb", [](FieldDescriptorProto& field) {
                                    if (field.name() == "signTime") field.set_type(FieldDescriptorProto::TYPE_STRING);
                                    if (field.name() == "pid") field.set_type(FieldDescriptorProto::TYPE_DOUBLE);
                                    if (field.name() == "imei") field.set_name("device");
                                }));

    const std::string bytes = codec.encode(msg::auth::LoginRequest{.signTime = 1234, .pid = -3, .imei = "x"});
    // The number is found as readable digits, so it did travel as a string.
    EXPECT_NE(bytes.find("1234"), std::string::npos);
    // `imei` has no counterpart in the set. It is left out on encoding without an error and is
    // therefore missing here, while the converted fields return to their own types.
    EXPECT_EQ(codec.decode<msg::auth::LoginRequest>(bytes), (msg::auth::LoginRequest{.signTime = 1234, .pid = -3}));
}

TEST_F(CodecTest, IntegersAreSignedAndBigEndianAndNeverReadPastTheBody) {
    EXPECT_EQ(codec.encode(std::int8_t{-1}), hex("ff"));
    EXPECT_EQ(codec.encode(std::int16_t{0x0102}), hex("0102"));
    EXPECT_EQ(codec.encode(std::int32_t{-2}), hex("fffffffe"));
    // A 64-bit integer is followed by two zero bytes, ten in all.
    EXPECT_EQ(codec.encode(std::int64_t{0x0102030405060708}), hex("0102030405060708 0000"));

    EXPECT_EQ(codec.decode<std::int16_t>(hex("fffe")), -2);
    EXPECT_EQ(codec.decode<std::int64_t>(hex("ffffffffffffff00 0000")), -256);
    // Three bytes are too few for 32 bits, so there is no value, not a partly filled one.
    EXPECT_EQ(codec.decode<std::int32_t>(hex("000001")), std::nullopt);
}

TEST_F(CodecTest, RefusesBadSetsUnknownTypesAndGarbage) {
    EXPECT_THROW(codec.registerDescriptorSet("x.pb", "not a set"), Error);
    EXPECT_THROW(codec.encode(room), Error);
    // These bytes are refused because no set is registered yet; encoding in the same state throws
    // instead.
    EXPECT_EQ(codec.decode<RoomInfo>(hex("0807")), std::nullopt);

    codec.registerDescriptorSet("catch_fish.pb", descriptorSet("catch_fish.pb"));
    // Field 2 announces 0x7f = 127 bytes, but a single one follows.
    EXPECT_EQ(codec.decode<RoomInfo>(hex("127f00")), std::nullopt);
}

}  // namespace
}  // namespace reef::test
