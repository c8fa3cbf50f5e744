#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "app/models/role/red_point.h"
#include "msg/lobby.h"
#include "msg/role.h"
#include "utils/json.h"

namespace reef {

using RoleInfo = msg::role::RoleInfo;

/// The client's copy of the player: the record that the server sends once per login and keeps current by pushes, and
/// the other values of this login that belong to no feature. It also relays every feature's red point to the screens.
/// Before the record has arrived its getters give zeros and empty texts.
class RoleModel : public ModelBase {
public:
    struct ResId {
        static constexpr int GOLD = 1, TREASURE = 2;
    };
    static constexpr int GOLD_GUN = 7;

    /// What has happened once in this login: the three steps of the post-login chain, and the arena's first opening.
    struct State {
        bool disk = false;
        bool activity = false;
        bool back = false;
        bool arenaRankRedPoint = false;
    };

    static constexpr Event<> EVENT_GET_ROLE_INFO{"EVENT_GET_ROLE_INFO"};
    static constexpr Event<> EVENT_UPDATE_GOLD{"EVENT_UPDATE_GOLD"};
    static constexpr Event<> EVENT_UPDATE_TREASURE{"EVENT_UPDATE_TREASURE"};
    static constexpr Event<> EVENT_UPDATE_ROLEINFO{"EVENT_UPDATE_ROLEINFO"};
    static constexpr Event<> EVENT_UPDATE_GAME_ONLINE_COUNTS{"EVENT_UPDATE_GAME_ONLINE_COUNTS"};
    static constexpr Event<> EVENT_BIND_PHONE_SUCCESS{"EVENT_BIND_PHONE_SUCCESS"};
    static constexpr Event<> EVENT_SEND_VERIFY_CODE_SUCCESS{"EVENT_SEND_VERIFY_CODE_SUCCESS"};
    static constexpr Event<> EVENT_USE_GIFT_CODE_SUCCESS{"EVENT_USE_GIFT_CODE_SUCCESS"};
    /// The number of cards collected.
    static constexpr Event<int> EVENT_USE_GOLD_ENERGY{"EVENT_USE_GOLD_ENERGY"};
    static constexpr Event<> EVENT_GET_GOLD_GUN{"EVENT_GET_GOLD_GUN"};
    static constexpr Event<> EVENT_GET_ACTIVITY_GUN{"EVENT_GET_ACTIVITY_GUN"};
    /// The gun's id.
    static constexpr Event<int> EVENT_ACTIVITY_GUN_END{"EVENT_ACTIVITY_GUN_END"};
    static constexpr Event<> EVENT_ADD_SUPER_VIP_ICON{"EVENT_ADD_SUPER_VIP_ICON"};
    static constexpr Event<RedPoint> EVENT_PUSH_RED_POINT{"EVENT_PUSH_RED_POINT"};
    static constexpr Event<> EVENT_GET_FREE_GOLD{"EVENT_GET_FREE_GOLD"};

    void setRoleInfo(RoleInfo info);
    /// The record itself, into which the battle writes its counters; null before it has arrived.
    RoleInfo* getRoleInfo() { return hasRecord_ ? &info_ : nullptr; }
    void setRoleId(int roleId);
    int getRoleId() const { return roleId_; }

    const std::string& getNickName() const { return info_.nickname; }
    int getAvatar() const { return info_.avatar; }
    void changeRoleInfo(const msg::role::Look& look);

    std::int64_t getGold() const { return info_.gold; }
    void setGold(std::int64_t gold);
    void addGold(std::int64_t amount);
    std::int64_t getTreasure() const { return info_.treasure; }
    /// The guide hears of the new balance while the record still holds the old one.
    void setTreasure(std::int64_t treasure);
    void addTreasure(std::int64_t amount);

    int getGun() const { return info_.gun; }
    void setGun(int gunId) { info_.gun = gunId; }
    int getGunLevel() const { return info_.gunLevel; }
    void setGunLevel(int level) { info_.gunLevel = level; }
    const std::vector<int>& getGuns() const { return info_.guns; }
    const std::vector<msg::role::TimedGun>& getEndGuns() const { return info_.endGuns; }
    void addGun(int gunId);
    /// A gun that is timed already only takes the new end.
    void addEndGun(const msg::role::TimedGun& gun);
    void removeEndGun(int gunId);
    /// Starts the gold gun's energy, and collects the cards that it has earned.
    void getGoldGun();
    void useGoldEnergy();

    int getChargeNum() const { return info_.chargeNum; }
    void setChargeNum(int total) { info_.chargeNum = total; }
    bool isShowSuperVip() const;
    void checkSuperVip();
    /// The next multiplier that recharging would unlock; 0 when all are.
    int getNextLevel() const;

    const std::string& getBindPhone() const { return info_.mobileNum; }
    bool isBindPhone() const { return !info_.mobileNum.empty(); }
    void setBindPhone(std::int64_t number);

    /// Saved on the server: change a member, then call `saveSetting` of the controller.
    Json& getSetting() { return setting_; }
    void setSetting(Json setting) { setting_ = std::move(setting); }
    State& getState() { return state_; }
    void setState(State state) { state_ = state; }

    void setReturnStatus(int row) { returnStatus_ = row; }
    void setChangeBagStatus(bool claimable) { changeBag_ = claimable; }
    bool isChangeBag() const { return changeBag_; }
    void setFundJoinStatus(bool joined);
    bool getFundJoinStatus() const { return fundJoinStatus_; }
    void setInCatchFishStatus(bool built) { inCatchView_ = built; }
    bool getIsInCatchView() const { return inCatchView_; }

    /// Runs the next step of the post-login chain: daily wheel, daily mark, return gift, then the guide.
    void initLastData();

    void setOnLineInfo(const msg::lobby::LobbyInfo& info);
    /// A plausible random number while the server has given none.
    int getNormolCatchOnLineCount() const;

    void pushRedPoint(const RedPoint& point) { dispatchEvent(EVENT_PUSH_RED_POINT, point); }
    void sendVerifyCode() { dispatchEvent(EVENT_SEND_VERIFY_CODE_SUCCESS); }
    void useMiscCode() { dispatchEvent(EVENT_USE_GIFT_CODE_SUCCESS); }

    void setFreeGoldLeftSec(int seconds);
    int getFreeGoldLeftSec() const { return freeGoldLeftSec_; }
    void getFreeGoldSuc(const msg::role::FreeGold& free);

    /// These three do nothing unless the channel SDK is in use.
    void submitExtraData() const;
    static void saveDeviceToken(int roleId);
    static void setAlias(const std::string& alias);

private:
    void markDay() const;
    bool offerReturnGift() const;

    RoleInfo info_;
    bool hasRecord_ = false;
    int roleId_ = 0;
    Json setting_ = Json::object();
    State state_;
    msg::lobby::LobbyInfo lobbyInfo_;
    int returnStatus_ = 0;
    int freeGoldLeftSec_ = 0;
    bool changeBag_ = false;
    bool fundJoinStatus_ = false;
    bool inCatchView_ = false;
};

}  // namespace reef
