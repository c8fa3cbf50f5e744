#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/battle_hud.h"
#include "app/views/catch_fish/hud/gun_ladder.h"
#include "app/views/catch_fish/hud/seat_panel.h"
#include "app/views/catch_fish/hud/seat_popups.h"

namespace reef {

class CatchFishIcon;
class GunTreasureBar;
class MainIcon;
class SkillIcon;

/// The interface over a battle: four seats, the own gun's controls, notices and the icon bar. It counts in view seats,
/// so the own seat is always 3 or 4, and it changes a seat only when the room model says so, never on a touch.
class CatchFishUI : public BattleHud {
public:
    static constexpr std::string_view LAYOUT_NAME = "catch_fish_ui";

    explicit CatchFishUI(BattleHudParams params);

    Node& getDropLayer() override { return *dropLayer_; }
    Node& getSelfGunEffectLayer() override { return getSelfPlayer().gunEffect_layout(); }
    void createBossComing() override;
    void update(float dt) override;
    void onClose() override;

    SeatPanel& getPlayer(int seat) { return *playerTb_.at(seat - 1); }
    SeatPanel& getSelfPlayer() { return getPlayer(rolePos_); }
    int getSelfPos() const { return rolePos_; }
    /// Where bubbles and pop-ups belong for each seat, in this view's space.
    const SeatPoints& getPoints() const { return points_; }

    /// Null when the icon bar has no such icon.
    MainIcon* getIconByName(std::string_view name) const;
    bool isShowMenu() const;
    void showAllIconBtn();
    void stopAutoFire();
    void stopAim();

protected:
    /// The three steps of building, in their order.
    virtual void initUI();
    virtual void initRoom();
    virtual void initLaveView();

    virtual void playerJoin(int seat, const RoomPlayer& player);
    virtual void setRoomTitle();
    virtual void handleFire(const FireInfo& shot);
    virtual void handleUpdateRoleTreasure();
    virtual void handleTouchChangeGun();

    void playerLeave(int seat) { getPlayer(seat).vacate(); }
    void updateGun(int seat, const GunLevelRow& gun, bool isSwitch);
    void updateGold(int seat, std::int64_t gold) { getPlayer(seat).showGold(gold); }
    /// Turns the seat's gun the way of a shot, with recoil and muzzle flash.
    void playFireEffect(int seat, const FireInfo& shot);

    CatchFishModel& model() const;
    const std::shared_ptr<CatchFishCtrl>& roomCtrl() const { return controller_; }
    int seatOf(const RoomPlayer& player) const { return model().getViewPosOfPlayer(player.pos); }
    Text& playerNumTxt() { return child<Text>("txtInfo"); }

    void construct() override;

private:
    void onCreate() override;
    void listenToRoom();
    void listenToFeatures();
    void listenToRedPackets();

    void handlePlayerEnter(const RoomPlayer& player);
    void handlePlayerLeave(int roleId);
    void handleUpdateGun(const GunInfo& gun);
    void handlePlayerGoldUpdate(const CatchFishModel::GoldChange& change);
    void handleUpdateRoleGold();
    void handlePlayAward(const CatchFishModel::Award& award);
    void handleFishStrikes();

    void handleTouchGun(int seat);
    void handleTouchChat();
    void requestUpdateGun(std::optional<int> level);
    void addGunSkill();

    void createChatBubble(int msgId, int sender);
    void checkBossActivity();

    std::shared_ptr<CatchFishCtrl> controller_;
    std::array<std::optional<SeatPanel>, SEAT_COUNT> playerTb_;
    SeatPoints points_{};
    int rolePos_;
    GunLadder gunLevels_;

    Node* dropLayer_ = nullptr;
    OperatingPopup* operatingLayer_ = nullptr;
    AvatarPopup* avatarLayer_ = nullptr;
    CatchFishIcon* iconView_ = nullptr;
    GunTreasureBar* gunExtraBar_ = nullptr;
    SkillIcon* skillIcon_ = nullptr;
    Node* bossTip_ = nullptr;
    std::weak_ptr<Node> bosscomingUI_;
};

}  // namespace reef
