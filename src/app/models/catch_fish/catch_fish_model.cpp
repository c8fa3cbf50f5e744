/*
 * Holds the client's record of one battle room and turns room messages into events for the views.
 * `setRoomInfo` has to run first, as it fills the player map, the own role id, the view rotation
 * and the clock offset that the other methods read. A handler that changes the record does so
 * before it dispatches, so listeners read the new state; only a leaving player is erased
 * afterwards. Own shots are dispatched at once, while those of others wait in a queue for each
 * player that `update` drains.
 */
#include "app/models/catch_fish/catch_fish_model.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/catch_fish/battle_tables.h"
#include "app/my_app.h"
#include "app/protocol/catch_fish.h"
#include "app/utils/table.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/time/device_clock.h"

namespace reef {
namespace {

constexpr int LAST_ROBOT_ID = 2000;
constexpr int DEFAULT_GUN_TYPE = 1;
constexpr int LAST_TOP_SEAT = 2;

}  // namespace

bool CatchFishModel::seats(const RoomInfo& info, int roleId) {
    return std::ranges::any_of(info.players,
                               [=](const auto& player) { return player.roleId == roleId && isSeat(player.pos); });
}

void CatchFishModel::setRoomInfo(RoomInfo info) {
    room_ = std::move(info);
    players_.clear();
    // Moving the list out leaves `players_` as the one place that holds players, so no second copy
    // can go stale.
    for (const auto& player : std::exchange(room_.players, {})) {
        // Seats outside 1 to 4 are skipped because a seat later indexes `GUN_POS`, whose `at`
        // throws out of range.
        if (isSeat(player.pos)) players_[player.roleId] = {player};
    }
    // The order matters from here on: `me` looks up by `myRoleId_`, and `getViewPosOfPlayer` reads
    // `rotated_`.
    myRoleId_ = modelOf<RoleCtrl>().getRoleId();
    rotated_ = me().pos <= LAST_TOP_SEAT;
    myViewPos_ = getViewPosOfPlayer(me().pos);
    // With the device at 1000 and the server at 940 the offset is 60. If the room was created at
    // 900, `getNowTime` gives 50 once the device reaches 1010.
    clockOffset_ = deviceClock().now() - room_.curTime;
}

// The pointer goes into a map node, so it stays valid while others come and go, until this player
// is erased or a new room is stored.
RoomPlayer* CatchFishModel::getPlayerInfo(int roleId) {
    const auto found = players_.find(roleId);
    return found != players_.end() ? &found->second : nullptr;
}

RoomPlayer& CatchFishModel::me() {
    RoomPlayer* player = myRoleId_ ? getPlayerInfo(*myRoleId_) : nullptr;
    if (player == nullptr) fail("the player is in no room");
    return *player;
}

bool CatchFishModel::isRobot(int roleId) {
    return roleId <= LAST_ROBOT_ID;
}

int CatchFishModel::getViewPosOfPlayer(int pos) const {
    if (!rotated_) return pos;
    // Half a turn swaps seat 1 with 3 and 2 with 4, so the own seat is always seen as 3 or 4.
    return pos <= LAST_TOP_SEAT ? pos + 2 : pos - 2;
}

double CatchFishModel::getNowTime() const {
    return deviceClock().now() - clockOffset_ - room_.createTime;
}

double CatchFishModel::getPathTimeLen(int pathId) {
    const FishPathRow* row = _CONFIG<FishPathRow>().find(pathId);
    return row != nullptr ? row->totalTimeLen : 0;
}

std::vector<Bezier>* CatchFishModel::getPathObject(int pathId) {
    const auto found = paths_.find(pathId);
    return found != paths_.end() ? &found->second : nullptr;
}

std::vector<Bezier>& CatchFishModel::setPathObject(int pathId, std::vector<Bezier> segments) {
    return paths_[pathId] = std::move(segments);
}

double CatchFishModel::getFireAngle(Vec2 seen) const {
    const Vec2 gun = GUN_POS[myViewPos_];
    // Since y points down, the gun's y comes first. From view seat 3 at (714, 576), a touch at
    // (714, 276) gives π/2, straight up; a rotated view adds π to bring that into room space.
    return std::atan2<double, double>(gun.y - seen.y, seen.x - gun.x) + (rotated_ ? std::numbers::pi : 0);
}

float CatchFishModel::getFireDistance(Vec2 seen) const {
    return distance(seen, GUN_POS[myViewPos_]);
}

Vec2 CatchFishModel::getFireStartPosition(int roleId, double angle) const {
    // Uses the real seat, not the view seat, because the result is in room space: one point from
    // the gun's centre along the shot. An unknown role id throws.
    return GUN_POS[players_.at(roleId).pos] + roomDirection(angle);
}

double CatchFishModel::getFireInterval() {
    return myGun().fireInterval / 1000.0;
}

bool CatchFishModel::canFire() {
    // Widening `cost` first makes the product 64-bit. A cost of 10 at level 50 needs 500 gold, and
    // exactly 500 is enough.
    return me().gold >= std::int64_t{myGun().cost} * me().gunLevel;
}

int CatchFishModel::getNextBulletId(int roleId) {
    return players_.at(roleId).nextBulletId++;
}

void CatchFishModel::handleFireFailure() {
    // Steps the counter back, so if the latest id was 7, the next shot is 7 again. Without a room
    // there is no record to change, and `me` would fail.
    if (myRoleId_) --me().nextBulletId;
}

void CatchFishModel::handleFire(const FireInfo& fire) {
    RoomPlayer* shooter = getPlayerInfo(fire.roleId.value_or(0));
    // A NaN time would make the age comparison below false and let the shot through, so it is
    // ruled out here.
    const bool isSound = std::isfinite(fire.fireAngle) && std::isfinite(fire.fireTime);
    if (shooter == nullptr || !isSound || getNowTime() - fire.fireTime > catchFishConfig::MAX_BULLET_ALIVE_TIME) return;
    if (isMe(shooter->roleId)) return dispatchEvent(EVENT_FIRE, fire);
    shooter->fireInfos.push_back(fire);
}

void CatchFishModel::update() {
    const double now = deviceClock().now();
    for (auto& [roleId, player] : players_) {
        // Shows at most one shot for each player in a call, so a burst that arrives together is
        // spread out by more than 0.1 seconds a shot.
        if (player.fireInfos.empty() || now - player.lastestFireTime <= catchFishConfig::MIN_FIRE_INTERVAL) continue;
        player.lastestFireTime = now;
        // Copied because `pop_front` destroys the original. Listeners must not erase this player,
        // as the loop still stands on their entry.
        const FireInfo fire = player.fireInfos.front();
        player.fireInfos.pop_front();
        dispatchEvent(EVENT_FIRE, fire);
    }
}

void CatchFishModel::robotHit(const HitInfo& hitInfo) const {
    // The map is sorted by role id, so the client with the highest id reports: among 15, 1200,
    // 5001 and 7300 it is 7300. Clients with the same player list thus agree without talking to
    // each other.
    if (players_.empty() || !isMe(players_.rbegin()->first)) return;
    session->request(M_CatchFish.robotHit, hitInfo, [](const auto&) {}, {.showView = false});
}

void CatchFishModel::setToAim(bool on) {
    toAim_ = on;
    dispatchEvent(EVENT_SET_AIM, on);
}

void CatchFishModel::setAutoFire(bool on) {
    autoFire_ = on;
    dispatchEvent(EVENT_AUTO_FIRE, on);
}

void CatchFishModel::setVipRoomList(std::vector<msg::catch_fish::VipRoom> rooms) {
    vipRooms_ = std::move(rooms);
    dispatchEvent(EVENT_VIP_ROOM_DATA);
}

void CatchFishModel::handlePlayerEnter(const msg::catch_fish::RoomPlayer& player) {
    if (!isSeat(player.pos)) return;
    // The own seat decides how the whole sea is turned, so it cannot change within a room, and nobody else takes it.
    const RoomPlayer* own = myRoleId_ ? getPlayerInfo(*myRoleId_) : nullptr;
    // Refuses when just one of the two holds. With the own seat at 3, the player at 4 and somebody
    // else at 3 are both turned away.
    if (own != nullptr && isMe(player.roleId) != (player.pos == own->pos)) {
        logInfo("battle: refused to seat role {} at seat {}, as the player's own seat is {}", player.roleId, player.pos,
                own->pos);
        return;
    }
    // Whoever held the seat has left it, even if its own leave has yet to come: a late one must not empty the seat.
    const auto holder = std::ranges::find_if(
        players_, [&](const auto& seated) { return seated.first != player.roleId && seated.second.pos == player.pos; });
    if (holder != players_.end()) handlePlayerLeave(holder->first);
    // The whole record is replaced, so even a player who was already here starts again with bullet
    // id 1 and an empty queue.
    dispatchEvent(EVENT_PLAYER_ENTER, players_[player.roleId] = {player});
}

void CatchFishModel::handlePlayerLeave(int roleId) {
    dispatchEvent(EVENT_PLAYER_LEAVE, roleId);
    // The own record stays for as long as the battle that reads it.
    if (!isMe(roleId)) players_.erase(roleId);
}

void CatchFishModel::handlePlayerGoldUpdate(const msg::catch_fish::PlayerGold& update) {
    RoomPlayer* player = getPlayerInfo(update.roleId);
    if (player == nullptr) return;
    // `exchange` stores the new gold and hands back the old: going from 500 to 620 gives 120, and
    // from 620 to 500 gives -120.
    const std::int64_t add = saturatingSubtract(update.gold, std::exchange(player->gold, update.gold));
    // An arena's gold is the match's own, and no balance.
    if (isMe(update.roleId) && catchType_ != CatchType::ARENA) modelOf<RoleCtrl>().setGold(update.gold);
    dispatchEvent(EVENT_PLAYER_GOLD_UPDATE, {update.roleId, add});
}

void CatchFishModel::handleUpdateGun(const GunInfo& gun) {
    RoomPlayer* player = getPlayerInfo(gun.roleId);
    if (player == nullptr) return;
    player->gunType = gun.gunType;
    player->gunLevel = gun.gunLevel;
    dispatchEvent(EVENT_UPDATE_GUN, gun);
}

void CatchFishModel::handleAim(const AimInfo& aim) {
    if (RoomPlayer* player = getPlayerInfo(aim.roleId.value_or(0))) player->aimObjectId = aim.objectId;
    // Unlike a gun change, this is dispatched even when the role has no record here.
    dispatchEvent(EVENT_AIM, aim);
}

void CatchFishModel::handleStopAim(int roleId) {
    if (RoomPlayer* player = getPlayerInfo(roleId)) player->aimObjectId.reset();
    dispatchEvent(EVENT_STOP_AIM, roleId);
}

void CatchFishModel::handleDrop(const msg::catch_fish::DropInfo& drop) {
    if (players_.contains(drop.roleId)) dispatchEvent(EVENT_DROP, drop);
}

void CatchFishModel::handleFreeze(const msg::catch_fish::FreezeInfo& freeze) {
    // Stored first, so that a listener that asks `isFrozen` already gets the new answer.
    room_.freezeTime = freeze.freezeTime;
    dispatchEvent(EVENT_ENTER_FROZEN, freeze);
}

void CatchFishModel::handleUnfreeze() {
    room_.freezeTime = 0;
    dispatchEvent(EVENT_CANCEL_FROZEN);
}

const GunRow& CatchFishModel::myGun() {
    const GunRow* gun = _CONFIG<GunRow>().find(me().gunType);
    // A gun type without a row falls back to type 1, so cost and interval can still be read.
    return gun != nullptr ? *gun : _CONFIG<GunRow>().at(DEFAULT_GUN_TYPE);
}

}  // namespace reef
