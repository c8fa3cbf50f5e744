#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "app/models/catch_fish/catch_fish_config.h"
#include "app/models/model_base.h"
#include "msg/catch_fish.h"
#include "utils/bezier_utils.h"

namespace reef {

struct GunRow;

using RoomInfo = msg::catch_fish::RoomInfo;
using BornFish = msg::catch_fish::BornFish;
using FireInfo = msg::catch_fish::FireInfo;
using HitInfo = msg::catch_fish::HitInfo;
using AimInfo = msg::catch_fish::AimInfo;
using GunInfo = msg::catch_fish::GunInfo;

/// A player of the room: what the server says of them, and how far the client is with their shots.
struct RoomPlayer : msg::catch_fish::RoomPlayer {
    int nextBulletId = 1;
    /// When the last of their queued shots was shown, on the device's clock.
    double lastestFireTime = 0;
    std::deque<FireInfo> fireInfos;
};

/// What the client knows of the room that it sits in, and the hub through which the battle's views hear of it and of
/// each other. It takes no decision on gold: its own rules are the clock, the seats, the numbering of bullets, the
/// pace at which others' shots are shown, and who reports for the robots. One model serves one room.
class CatchFishModel : public ModelBase {
public:
    struct GoldChange {
        int roleId = 0;
        /// The new gold less the old.
        std::int64_t add = 0;
    };
    struct Award {
        /// A view seat.
        int index = 0;
        std::int64_t award = 0;
    };

    static constexpr Event<RoomPlayer> EVENT_PLAYER_ENTER{"EVENT_PLAYER_ENTER"};
    /// With the role id, while the player's record can still be read.
    static constexpr Event<int> EVENT_PLAYER_LEAVE{"EVENT_PLAYER_LEAVE"};
    static constexpr Event<GoldChange> EVENT_PLAYER_GOLD_UPDATE{"EVENT_PLAYER_GOLD_UPDATE"};
    static constexpr Event<GunInfo> EVENT_UPDATE_GUN{"EVENT_UPDATE_GUN"};

    static constexpr Event<std::vector<BornFish>> EVENT_FISH_BORN{"EVENT_FISH_BORN"};
    static constexpr Event<msg::catch_fish::FishUpdate> EVENT_FISH_UPDATE{"EVENT_FISH_UPDATE"};
    static constexpr Event<> EVENT_FISH_STRIKES{"EVENT_FISH_STRIKES"};
    static constexpr Event<msg::catch_fish::DropInfo> EVENT_DROP{"EVENT_DROP"};
    static constexpr Event<msg::catch_fish::TreasureDrop> EVENT_DROP_TREASURE{"EVENT_DROP_TREASURE"};

    static constexpr Event<FireInfo> EVENT_FIRE{"EVENT_FIRE"};
    /// An own shot was never answered: the HUD switches automatic fire and aiming off.
    static constexpr Event<> EVENT_FIRE_TIMEOUT{"EVENT_FIRE_TIMEOUT"};
    static constexpr Event<msg::catch_fish::ChainHits> EVENT_HIT{"EVENT_HIT"};
    static constexpr Event<AimInfo> EVENT_AIM{"EVENT_AIM"};
    /// With the role id.
    static constexpr Event<int> EVENT_STOP_AIM{"EVENT_STOP_AIM"};
    static constexpr Event<bool> EVENT_SET_AIM{"EVENT_SET_AIM"};
    static constexpr Event<bool> EVENT_AUTO_FIRE{"EVENT_AUTO_FIRE"};

    static constexpr Event<msg::catch_fish::FreezeInfo> EVENT_ENTER_FROZEN{"EVENT_ENTER_FROZEN"};
    static constexpr Event<> EVENT_CANCEL_FROZEN{"EVENT_CANCEL_FROZEN"};
    static constexpr Event<> EVENT_JIE_NENG{"EVENT_JIE_NENG"};
    static constexpr Event<> EVENT_USE_FROZEN_SUC{"EVENT_USE_FROZEN_SUC"};
    static constexpr Event<> EVENT_USE_CRIT_SUC{"EVENT_USE_CRIT_SUC"};
    /// Whether slice mode opens or ends.
    static constexpr Event<bool> EVENT_ENTER_SLICE{"EVENT_ENTER_SLICE"};
    static constexpr Event<msg::catch_fish::SliceInfo> EVENT_ON_SLICE{"EVENT_ON_SLICE"};
    static constexpr Event<> ON_SLICE_FINISH{"ON_SLICE_FINISH"};

    static constexpr Event<> EVENT_VIP_ROOM_DATA{"EVENT_VIP_ROOM_DATA"};
    static constexpr Event<> EVENT_CREATE_VIP_ROOM{"EVENT_CREATE_VIP_ROOM"};
    static constexpr Event<> EVENT_HIDE_BTN{"EVENT_HIDE_BTN"};

    /// The views dispatch these to each other.
    static constexpr Event<> EVENT_TOUCH_FISH_VIEW{"EVENT_TOUCH_FISH_VIEW"};
    static constexpr Event<Award> EVENT_PLAY_AWARD{"EVENT_PLAY_AWARD"};
    static constexpr Event<> EVENT_ENTER_CRIT{"EVENT_ENTER_CRIT"};
    static constexpr Event<> EVENT_CANCEL_CRIT{"EVENT_CANCEL_CRIT"};
    static constexpr Event<> EVENT_HIDE_MENU{"EVENT_HIDE_MENU"};
    static constexpr Event<> EVENT_UPDATE_SCORE{"EVENT_UPDATE_SCORE"};

    /// Whether a room record has this player on a real seat, which `setRoomInfo` relies on.
    static bool seats(const RoomInfo& info, int roleId);
    /// Moves the players out of the record; see `getPlayers`.
    void setRoomInfo(RoomInfo info);
    const RoomInfo& getRoomInfo() const { return room_; }
    /// By role id. Every one of them has a real seat.
    std::map<int, RoomPlayer>& getPlayers() { return players_; }
    /// Null for somebody who is not in the room.
    RoomPlayer* getPlayerInfo(int roleId);
    /// Only while a room is stored.
    RoomPlayer& me();
    bool isMe(int roleId) const { return myRoleId_ == roleId; }
    static bool isRobot(int roleId);
    int getMinGunLevel() const { return room_.minGunLevel; }
    void setCatchType(CatchType type) { catchType_ = type; }
    CatchType getCatchType() const { return catchType_; }

    /// From a top seat the sea is shown turned by 180°, so that the own gun is always at the bottom.
    bool isRotate() const { return rotated_; }
    int getViewPosOfPlayer(int pos) const;
    int getMyViewPos() const { return myViewPos_; }

    /// Seconds since the room's creation, on the server's clock.
    double getNowTime() const;
    bool isFrozen() const { return room_.freezeTime > 0; }
    /// In hundredths of a second of that clock.
    std::int64_t getFreezeTime() const { return room_.freezeTime; }

    /// 0 for an unknown path.
    static double getPathTimeLen(int pathId);
    /// The segments that all fish on a path share; null until they are stored. They stay where they are.
    std::vector<Bezier>* getPathObject(int pathId);
    std::vector<Bezier>& setPathObject(int pathId, std::vector<Bezier> segments);

    /// `seen` is a point as the player sees it, with y pointing down. The angle is in room space.
    double getFireAngle(Vec2 seen) const;
    float getFireDistance(Vec2 seen) const;
    Vec2 getFireStartPosition(int roleId, double angle) const;
    /// Seconds between the own gun's shots.
    double getFireInterval();
    bool canFire();
    int getNextBulletId(int roleId);
    /// Gives the refused shot's id back.
    void handleFireFailure();
    /// An own shot is shown at once, another's is queued for `update`.
    void handleFire(const FireInfo& fire);
    /// Once a frame.
    void update();
    /// Sends the report if this is the client that reports for the robots.
    void robotHit(const HitInfo& hitInfo) const;

    /// A change of gun is waiting for its reply.
    void setSwitching(bool switching) { switching_ = switching; }
    bool isSwitching() const { return switching_; }
    void setToAim(bool on);
    bool isToAim() const { return toAim_; }
    void setAutoFire(bool on);
    bool isAutoFire() const { return autoFire_; }

    void setVipRoomId(std::optional<int> id) { vipRoomId_ = id; }
    std::optional<int> getVipRoomId() const { return vipRoomId_; }
    bool isVipRoom() const { return vipRoomId_.has_value(); }
    void setVipRoomList(std::vector<msg::catch_fish::VipRoom> rooms);
    const std::vector<msg::catch_fish::VipRoom>& getVipRoomList() const { return vipRooms_; }
    void create_vip_room_success() { dispatchEvent(EVENT_CREATE_VIP_ROOM); }

    void useFrozenSuc() { dispatchEvent(EVENT_USE_FROZEN_SUC); }
    void useCritSuc() { dispatchEvent(EVENT_USE_CRIT_SUC); }
    void handleSliceEvent(bool open) { dispatchEvent(EVENT_ENTER_SLICE, open); }
    void hideBtn() { dispatchEvent(EVENT_HIDE_BTN); }

    /// One for each room push.
    void handlePlayerEnter(const msg::catch_fish::RoomPlayer& player);
    void handlePlayerLeave(int roleId);
    void handlePlayerGoldUpdate(const msg::catch_fish::PlayerGold& update);
    void handleUpdateGun(const GunInfo& gun);
    void handleAim(const AimInfo& aim);
    void handleStopAim(int roleId);
    void handleDrop(const msg::catch_fish::DropInfo& drop);
    void handleFreeze(const msg::catch_fish::FreezeInfo& freeze);
    void handleUnfreeze();
    void handleFishBorn(const msg::catch_fish::BornFishes& born) { dispatchEvent(EVENT_FISH_BORN, born.fishes); }
    void handleHit(const msg::catch_fish::ChainHits& hits) { dispatchEvent(EVENT_HIT, hits); }
    void onUpFishInfo(const msg::catch_fish::FishUpdate& update) { dispatchEvent(EVENT_FISH_UPDATE, update); }
    void handleFishStrikes() { dispatchEvent(EVENT_FISH_STRIKES); }
    void handleDropThreasure(const msg::catch_fish::TreasureDrop& drop) { dispatchEvent(EVENT_DROP_TREASURE, drop); }
    void handleJieNeng() { dispatchEvent(EVENT_JIE_NENG); }
    void onSlice(const msg::catch_fish::SliceInfo& slice) { dispatchEvent(EVENT_ON_SLICE, slice); }
    void onSliceFinish() { dispatchEvent(ON_SLICE_FINISH); }

private:
    const GunRow& myGun();

    RoomInfo room_;
    std::map<int, RoomPlayer> players_;
    std::optional<int> myRoleId_;
    int myViewPos_ = 3;
    bool rotated_ = false;
    /// The device's clock less the server's.
    double clockOffset_ = 0;
    CatchType catchType_ = CatchType::NORMAL;
    std::map<int, std::vector<Bezier>> paths_;
    std::optional<int> vipRoomId_;
    std::vector<msg::catch_fish::VipRoom> vipRooms_;
    bool switching_ = false;
    bool toAim_ = false;
    bool autoFire_ = false;
};

}  // namespace reef
