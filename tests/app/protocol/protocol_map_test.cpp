/*
 * Pins the table that protocolMap() returns: chosen entries are compared as one formatted line
 * each, names must be unique, and a second entry with a taken id must make the call throw.
 */
#include "app/protocol/protocol_map.h"

#include <gmock/gmock.h>

#include "app/protocol/modules.h"
#include "engine/base/error.h"

namespace reef::test {
namespace {

TEST(ProtocolTable, HasTheEntriesThatEveryServerReliesOn) {
    const std::map<MessageId, std::string> fixed{
        {0x0001, "game.ping 1 [] [game.Timestamp] [] 0"},
        {0x0101, "auth.login 1 [auth.LoginRequest] [auth.LoginResponse] [AUTH] 0"},
        {0x0102, "auth.createRole 1 [auth.CreateRoleInfo] [auth.CreatedRole] [AUTH] 1"},
        {0x0103, "auth.heartbeat 1 [] [] [AUTH] 0"},
        {0x0104, "auth.onOffline 2 [] [auth.OfflineReason] [AUTH] 1"},
        {0x0105, "auth.getServerTime 1 [] [auth.ServerTime] [AUTH] 0"},
        {0x0201, "catch_fish.enterRoom 1 [] [catch_fish.RoomInfo] [] 2"},
        {0x0202, "catch_fish.fire 1 [catch_fish.FireInfo] [] [] 0"},
        {0x0203, "catch_fish.hit 1 [catch_fish.HitInfo] [] [] 0"},
        {0xa001, "lobby.getLobbyInfo 1 [] [lobby.LobbyInfo] [] 2"},
        {0xa0a1, "lobby.syncLobbyInfo 2 [] [lobby.LobbyInfo] [] 0"},
    };
    const ProtocolMap map = protocolMap();
    for (const auto& [id, expected] : fixed) {
        // at() throws on an id that is gone, so a removed entry ends the test here instead of
        // failing the comparison below.
        const MessageDef& def = map.protos.at(id);
        EXPECT_EQ(fmt::format("{} {} [{}] [{}] [{}] {}", def.fullname, static_cast<int>(def.type), def.request,
                              def.response, def.service, static_cast<int>(def.log)),
                  expected);
    }
    // The count is exact: adding or dropping a file changes it, and this number has to move along.
    EXPECT_EQ(map.files.size(), 40U);
}

TEST(ProtocolTable, NoTwoEntriesShareAName) {
    std::set<std::string> names;
    for (const auto& [id, def] : protocolMap().protos) EXPECT_TRUE(names.insert(def.fullname).second) << def.fullname;
}

TEST(ProtocolTable, ASecondEntryWithTheSameIdFailsTheLoad) {
    ModuleTable table{MODULE::AUTH};
    // Module AUTH with number 0x01 makes 0x0101, the id that auth.login holds already; the error
    // prints it in hex without the leading zero.
    const Request<NoBody, NoBody> rival{&table, 0x01, "rival"};
    EXPECT_THAT(protocolMap, ::testing::ThrowsMessage<Error>("had the same proto id[101], name[rival]"));
}

}  // namespace
}  // namespace reef::test
