/*
 * Declares the messages of play in a room and of arenas. Many player actions are a request whose
 * reply has no body, matched by a push that carries the details, so a handler for the action's
 * data belongs on the push. Requests run from 0x01 to 0x16 and pushes from 0xa1 to 0xb7, without
 * gaps; the arena block at the end continues both ranges.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/catch_fish.h"

namespace reef {

struct CatchFishMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::catch_fish::RoomInfo> enterRoom{this, 0x01, "enterRoom", {PROTO_LOG::EC}};
    // The reply has no body; `handleFire` brings a shot in the same `FireInfo` type.
    Request<msg::catch_fish::FireInfo, NoBody> fire{this, 0x02, "fire"};
    // Sends a `HitInfo`, but the matching push `handleHit` has another type, `ChainHits`, so the
    // two cannot share a handler.
    Request<msg::catch_fish::HitInfo, NoBody> hit{this, 0x03, "hit"};
    Request<NoBody, NoBody> leaveRoom{this, 0x04, "leaveRoom"};
    Request<msg::catch_fish::AimInfo, NoBody> aim{this, 0x05, "aim"};
    Request<NoBody, NoBody> stopAim{this, 0x06, "stopAim"};
    Request<msg::catch_fish::GunInfo, NoBody> updateGun{this, 0x07, "updateGun"};
    // Same body as `hit` under an id of its own, so the sender has to choose the right one.
    Request<msg::catch_fish::HitInfo, NoBody> robotHit{this, 0x08, "robotHit"};
    Request<NoBody, NoBody> freeze{this, 0x09, "freeze"};
    Request<NoBody, NoBody> crit{this, 0x0a, "crit"};
    Request<msg::catch_fish::SliceInfo, NoBody> slice{this, 0x0b, "slice"};
    Request<NoBody, msg::catch_fish::VipRoomList> getVipRoomList{this, 0x0c, "getVipRoomList"};
    // Answers with a `RoomInfo`, as `enterRoom` and `enterVipRoom` do, so one path can take all
    // three replies.
    Request<msg::catch_fish::NewVipRoom, msg::catch_fish::RoomInfo> createVipRoom{this, 0x0d, "createVipRoom"};
    Request<msg::catch_fish::VipRoomEntry, msg::catch_fish::RoomInfo> enterVipRoom{this, 0x0e, "enterVipRoom"};

    Push<msg::catch_fish::RoomPlayer> handlePlayerEnter{this, 0xa1, "handlePlayerEnter"};
    Push<std::int32_t> handlePlayerLeave{this, 0xa2, "handlePlayerLeave"};
    Push<msg::catch_fish::BornFishes> handleFishBorn{this, 0xa3, "handleFishBorn"};
    Push<msg::catch_fish::FireInfo> handleFire{this, 0xa4, "handleFire"};
    Push<msg::catch_fish::ChainHits> handleHit{this, 0xa5, "handleHit"};
    Push<msg::catch_fish::AimInfo> handleAim{this, 0xa6, "handleAim"};
    Push<msg::catch_fish::FishUpdate> onUpFishInfo{this, 0xa7, "onUpFishInfo"};
    // Carries a number, although the `stopAim` request has no body.
    Push<std::int32_t> handleStopAim{this, 0xa8, "handleStopAim"};
    Push<msg::catch_fish::GunInfo> handleUpdateGun{this, 0xa9, "handleUpdateGun"};
    Push<msg::catch_fish::DropInfo> handleDrop{this, 0xaa, "handleDrop"};
    Push<NoBody> handleFishStrikes{this, 0xab, "handleFishStrikes"};
    Push<msg::catch_fish::PlayerGold> handlePlayerGoldUpdate{this, 0xac, "handlePlayerGoldUpdate"};
    Push<msg::catch_fish::TreasureDrop> handleDropThreasure{this, 0xad, "handleDropThreasure"};
    Push<msg::catch_fish::FreezeInfo> handleFreeze{this, 0xae, "handleFreeze"};
    Push<NoBody> handleUnfreeze{this, 0xaf, "handleUnfreeze"};
    Push<NoBody> handleJieNeng{this, 0xb0, "handleJieNeng"};
    Push<msg::catch_fish::SliceInfo> onSlice{this, 0xb1, "onSlice"};
    Push<NoBody> onSliceFinish{this, 0xb2, "onSliceFinish"};

    // The ids go on from the block above: 0x0f follows `enterVipRoom` at 0x0e, and the pushes
    // below resume at 0xb3.
    Request<NoBody, msg::catch_fish::ArenaList> getArenaList{this, 0x0f, "getArenaList"};
    // Unlike `createVipRoom`, this answers with a number only; the `RoomInfo` of an arena comes
    // from `enterArena`.
    Request<msg::catch_fish::NewArena, std::int32_t> createArena{this, 0x10, "createArena"};
    Request<msg::catch_fish::ArenaJoin, std::int32_t> joinArena{this, 0x11, "joinArena"};
    Request<NoBody, NoBody> cancelJoinArena{this, 0x12, "cancelJoinArena"};
    Request<std::int32_t, msg::catch_fish::RoomInfo> enterArena{this, 0x13, "enterArena"};
    Request<NoBody, msg::catch_fish::ArenaRecords> getArenaResults{this, 0x14, "getArenaResults"};
    Request<NoBody, msg::catch_fish::DoingArena> getDoingArena{this, 0x15, "getDoingArena"};
    Request<std::int32_t, NoBody> giveUpArena{this, 0x16, "giveUpArena"};

    Push<msg::catch_fish::ArenaRoom> handleJoinArenaInfoUpdate{this, 0xb3, "handleJoinArenaInfoUpdate"};
    Push<std::int32_t> handleArenaBegin{this, 0xb4, "handleArenaBegin"};
    Push<msg::catch_fish::ArenaResults> handleArenaOver{this, 0xb5, "handleArenaOver"};
    Push<msg::catch_fish::PlayerStateUpdate> handlePlayerStateUpdate{this, 0xb6, "handlePlayerStateUpdate"};
    // Same body as `handlePlayerGoldUpdate`, so a handler tells arena gold from the other only by
    // the message.
    Push<msg::catch_fish::PlayerGold> handleArenaGoldUpdate{this, 0xb7, "handleArenaGoldUpdate"};
};

inline const CatchFishMessages M_CatchFish{MODULE::CATCH_FISH};

}  // namespace reef
