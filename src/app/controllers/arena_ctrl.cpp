#include "app/controllers/arena_ctrl.h"

#include <array>

#include "app/controllers/game_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/rank.h"

namespace reef {
namespace {

const ControllerRegistration<ArenaCtrl> registration;

std::array<const MessageDef*, 3> matchPushes() {
    return {&M_CatchFish.handleArenaOver, &M_CatchFish.handlePlayerStateUpdate, &M_CatchFish.handleArenaGoldUpdate};
}

}  // namespace

void ArenaCtrl::onCreate() {
    ArenaModel& arena = getModel();
    addEvent(M_CatchFish.handleJoinArenaInfoUpdate,
             withBody([&arena](const auto& room) { arena.updateArenaInfo(room); }));
    addEvent(M_CatchFish.handleArenaBegin, withBody([&arena](int roomId) { arena.arenaBegan(roomId); }));
    addEvent(M_CatchFish.handleArenaOver, withBody([&arena](const auto& results) { arena.arenaOver(results.items); }));
    addEvent(M_CatchFish.handlePlayerStateUpdate,
             withBody([&arena](const auto& state) { arena.updatePlayerState(state); }));
    addEvent(M_CatchFish.handleArenaGoldUpdate, withBody([&arena](const auto& gold) { arena.updateArenaGold(gold); }));
}

void ArenaCtrl::getArenaList() {
    request(M_CatchFish.getArenaList, onSuccess([this](const auto& list) { getModel().setArenaList(list); }));
}

void ArenaCtrl::createArena(const msg::catch_fish::NewArena& params) {
    request(M_CatchFish.createArena, params, onSuccess([this](int roomId) { getModel().joinSuc(roomId); }));
}

void ArenaCtrl::joinArena(const msg::catch_fish::ArenaJoin& params) {
    request(M_CatchFish.joinArena, params, onSuccess([this](int roomId) { getModel().joinSuc(roomId); }));
}

void ArenaCtrl::cancelJoinArena() {
    request(M_CatchFish.cancelJoinArena, onSuccess([this] { getModel().cancelJoinSuc(); }));
}

void ArenaCtrl::enterArena(int roomId) {
    request(M_CatchFish.enterArena, roomId, onSuccess([this](const auto& room) {
                getModel().clearJoin();
                viewManager->closeAll({MARQUEE_VIEW});
                controller<GameCtrl>()->enterRoom(room, false, GameCtrl::ARENA_BATTLE);
            }));
}

void ArenaCtrl::giveUpArena(int roomId, std::function<void()> done) {
    request(M_CatchFish.giveUpArena, roomId, onSuccess([this, done = std::move(done)] {
                getModel().giveUpArena();
                if (done) done();
            }));
}

void ArenaCtrl::getDoingArena() {
    // The server may hold this question back until the player sits in a room: nobody waits for it.
    request(M_CatchFish.getDoingArena, onSuccess([this](const auto& match) { getModel().setDoingArena(match); }),
            {.showView = false, .expires = false});
}

void ArenaCtrl::getArenaResults() {
    request(M_CatchFish.getArenaResults,
            onSuccess([this](const auto& records) { getModel().setArenaRecord(records.items); }));
}

void ArenaCtrl::getArenaDayInfo() {
    request(M_Rank.getArenaDayInfo,
            onSuccess([this](const auto& ranking) { getModel().setArenaDayRankInfo(ranking); }));
}

void ArenaCtrl::getArenaWeekInfo() {
    request(M_Rank.getArenaWeekInfo,
            onSuccess([this](const auto& ranking) { getModel().setArenaWeekRankInfo(ranking); }));
}

void ArenaCtrl::getAwardInfo() {
    request(M_Rank.getAwardInfo, onSuccess([this](const auto& awards) { getModel().setArenaRankAward(awards.list); }));
}

void ArenaCtrl::freezeEvents() {
    for (const MessageDef* push : matchPushes()) currentSession().freezeEvent(*push);
}

void ArenaCtrl::unfreezeEvents() {
    for (const MessageDef* push : matchPushes()) currentSession().unfreezeEvent(*push);
}

}  // namespace reef
