/*
 * Builds the seats, gun controls, icon bar and notices over a battle and keeps them in step with
 * the room model. `initUI` makes the seats, `initRoom` fills them from the players present, and
 * `initLaveView` adds the bars that lean on both. A tap on a level button only sends a request;
 * the seat changes when `EVENT_UPDATE_GUN` comes back through `handleUpdateGun`. Seats are
 * numbered from 1 in view order, and `seatOf` turns a player's room position into such a number.
 */
#include "app/views/catch_fish/catch_fish_ui.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/chat_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/shop/shop_model.h"
#include "app/utils/lang.h"
#include "app/utils/review_mode.h"
#include "app/utils/table.h"
#include "app/views/activity/red_packet_icon.h"
#include "app/views/arena/arena_tip_panel.h"
#include "app/views/catch_fish/boss_coming_view.h"
#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/gun_treasure_bar.h"
#include "app/views/catch_fish/hud/chat_bubble.h"
#include "app/views/catch_fish/hud/notices.h"
#include "app/views/catch_fish/skill_icon.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"

namespace reef {
namespace {

// Lets `viewManager` open this class under `CATCH_FISH_UI`, with `BattleHudParams` as its
// argument.
const ViewRegistration<CatchFishUI, BattleHudParams> registration{CATCH_FISH_UI};

constexpr const char* REVIEW_TITLE_KEY = "FIGHT_REVIEW_TITLE";

// Places here count from the screen's centre, while the icon bar counts from the lower left
// corner, hence the shift by half a screen both ways.
constexpr Vec2 ICON_BAR_AT{-SCREEN_CENTER.x, -SCREEN_CENTER.y};
// 50 in from the right edge and 120 up from the bottom.
constexpr Vec2 SKILL_AT{SCREEN_CENTER.x - 50, 120 - SCREEN_CENTER.y};
constexpr Vec2 TREASURE_BAR_AT{0, 50 - SCREEN_CENTER.y};
constexpr Vec2 ARENA_TIP_AT{0, SCREEN_CENTER.y - 100};

/// Above the layout, from the bottom up.
enum Layer { CONTROLS_Z = 1, POPUP_Z, ICON_BAR_Z, SIGN_Z };

void showRedPacket(bool offered) {
    // The sign is looked up anew each time, and a cast of null stays null, so the call does
    // nothing while no sign is open.
    if (auto* sign = dynamic_cast<RedPacketIcon*>(viewManager->getViewByName(RED_PACKET_ICON)))
        sign->showRedPacket(offered);
}

}  // namespace

// `rolePos_` is read through `controller_`, so `controller_` must stay declared before it in the
// class. Without a controller in `params` the shared one is used.
CatchFishUI::CatchFishUI(BattleHudParams params)
    : BattleHud(LAYOUT_NAME),
      controller_(params.ctrl ? std::move(params.ctrl) : controller<CatchFishCtrl>()),
      rolePos_(model().getMyViewPos()) {}

CatchFishModel& CatchFishUI::model() const {
    return controller_->getModel();
}

void CatchFishUI::construct() {
    BattleHud::construct();
    listenToRoom();
    listenToFeatures();
    listenToRedPackets();
    // The boss event is polled once a second; `checkBossActivity` acts only when the answer
    // changes.
    every(1, [this] { checkBossActivity(); });
    controller<RoleCtrl>()->loadOver();
    // Asked after `listenToRedPackets`, so an answer that arrives as an event finds its listener.
    controller<ActivityCtrl>()->getRedPacketStatus();
    // Sets only VIP or NORMAL, so an ARENA type that was set before this call is overwritten.
    model().setCatchType(model().isVipRoom() ? CatchType::VIP : CatchType::NORMAL);
}

void CatchFishUI::onCreate() {
    updateLayoutSize();
    initUI();
    initRoom();
    initLaveView();
}

// Not on exit, a frame later, when the sign may belong to the next room already.
void CatchFishUI::onClose() {
    viewManager->close(RED_PACKET_ICON);
}

void CatchFishUI::initUI() {
    dropLayer_ = &child("dropLayout");
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        // The seats can be made only once the layout is loaded, so each slot is an empty optional
        // until now. Seat 1 goes to index 0.
        SeatPanel& panel = playerTb_.at(seat - 1).emplace(*getUINode(), seat);
        panel.gun().onTap([this, seat] { handleTouchGun(seat); });
        // The ladder is read at the tap and not here, so the buttons follow later changes of the
        // gun.
        panel.onLevelButtons([this] { requestUpdateGun(gunLevels_.above()); },
                             [this] { requestUpdateGun(gunLevels_.below()); });
        // The seat's point is brought from world space into this view's, where the pop-ups and
        // bubbles are placed.
        points_.points.at(seat - 1) = toLocal(panel.worldPoint());
    }
    operatingLayer_ =
        &addChild(create<OperatingPopup>([this] { handleTouchChangeGun(); }, [this] { handleTouchChat(); }), POPUP_Z);
    avatarLayer_ = &addChild(create<AvatarPopup>(), SIGN_Z);
}

void CatchFishUI::initRoom() {
    setRoomTitle();
    const RoomPlayer& me = model().me();
    gunLevels_ = GunLadder(me.gunType, me.gunLevel, model().getMinGunLevel());
    // A level without a row in the table is not passed on, and the role model keeps the one it
    // had.
    if (gunLevelMapConfig(me.gunType, me.gunLevel) != nullptr) modelOf<RoleCtrl>().setGunLevel(me.gunLevel);
    // Players who are already seated take the same path as later arrivals. For the own seat this
    // also makes the skill icon when the turret takes a new skin.
    for (const auto& [roleId, player] : model().getPlayers()) handlePlayerEnter(player);
    handleUpdateRoleTreasure();
    addChild(notices::selfArrow(points_[rolePos_]), CONTROLS_Z);
}

void CatchFishUI::initLaveView() {
    // `iconView_` is null until now, which is why the icon calls further down test it.
    iconView_ = &addChild(create<CatchFishIcon>(), ICON_BAR_Z);
    iconView_->setPosition(ICON_BAR_AT);
    iconView_->showCardTip(getSelfPlayer().cardLayer(), rolePos_);
    gunExtraBar_ = &addChild(create<GunTreasureBar>(), CONTROLS_Z);
    gunExtraBar_->setPosition(TREASURE_BAR_AT);
    addChild(create<ArenaTipPanel>(), SIGN_Z).setPosition(ARENA_TIP_AT);
}

void CatchFishUI::listenToRoom() {
    setModel(model());
    addModelEvent(CatchFishModel::EVENT_PLAYER_ENTER, &CatchFishUI::handlePlayerEnter);
    addModelEvent(CatchFishModel::EVENT_PLAYER_LEAVE, &CatchFishUI::handlePlayerLeave);
    addModelEvent(CatchFishModel::EVENT_UPDATE_GUN, &CatchFishUI::handleUpdateGun);
    addModelEvent(CatchFishModel::EVENT_FIRE, &CatchFishUI::handleFire);
    addModelEvent(CatchFishModel::EVENT_PLAYER_GOLD_UPDATE, &CatchFishUI::handlePlayerGoldUpdate);
    addModelEvent(CatchFishModel::EVENT_PLAY_AWARD, &CatchFishUI::handlePlayAward);
    addModelEvent(CatchFishModel::EVENT_FISH_STRIKES, &CatchFishUI::handleFishStrikes);
    addModelEvent(CatchFishModel::EVENT_JIE_NENG,
                  [this] { notices::showHalved(getSelfPlayer().gun_layout(), *this, SIGN_Z); });
    // Sent at the end of a touch on the sea, whether or not the gun can fire.
    addModelEvent(CatchFishModel::EVENT_TOUCH_FISH_VIEW, [this] {
        operatingLayer_->setVisible(false);
        avatarLayer_->setVisible(false);
    });
    addModelEvent(CatchFishModel::EVENT_FIRE_TIMEOUT, [this] {
        stopAutoFire();
        stopAim();
    });
}

// Beneath the seats, so that an award banner that it crosses still shows what the catch has paid.
void CatchFishUI::handleFishStrikes() {
    Node& layout = *getUINode();
    const Ref<Node> tide = notices::fishTide();
    // The notice's position is meant for this view, but the node goes into the layout, so it is
    // converted by way of world space.
    tide->setPosition(layout.toLocal(toWorld(tide->position())));
    const auto& children = layout.children();
    // Inserting at the first seat's index pushes the seats one place up: with "playerLayout1" at
    // 3, the tide takes 3 and the seat becomes 4. Without such a child the tide goes to the end,
    // above the rest.
    const auto seats = std::ranges::find(children, "playerLayout1", [](const Ref<Node>& node) { return node->name(); });
    layout.insertChild(tide, static_cast<std::size_t>(seats - children.begin()));
}

void CatchFishUI::listenToFeatures() {
    RoleModel& role = modelOf<RoleCtrl>();
    listen(role, RoleModel::EVENT_UPDATE_GOLD, [this] { handleUpdateRoleGold(); });
    listen(role, RoleModel::EVENT_UPDATE_TREASURE, [this] { handleUpdateRoleTreasure(); });
    listen(role, RoleModel::EVENT_UPDATE_GAME_ONLINE_COUNTS, [this] { setRoomTitle(); });
    listen(modelOf<ChatCtrl>(), ChatModel::EVENT_RECEIVE_MSG,
           [this](const ChatMessage& message) { createChatBubble(message.msgId, message.sender); });
    // Uses nothing of this view, so the lambda captures nothing.
    listen(modelOf<FundCtrl>(), FundModel::EVENT_OPEN_AWARD, [](const msg::fund::UnreadEntry& win) {
        viewManager->showView(CONGRATULATION_VIEW, CongratulationParams{win.round, win.goodsName});
    });
}

void CatchFishUI::listenToRedPackets() {
    ActivityModel& activities = modelOf<ActivityCtrl>();
    // The sign opens with nothing to take; a send turns the offer on, an opening turns it off, and
    // the end closes the sign.
    listen(activities, ActivityModel::EVENT_RED_PACKET_START, [] {
        viewManager->showView(RED_PACKET_ICON);
        showRedPacket(false);
    });
    listen(activities, ActivityModel::EVENT_RED_PACKET_SEND, [] { showRedPacket(true); });
    listen(activities, ActivityModel::EVENT_RED_PACKET_OPEN, [] { showRedPacket(false); });
    listen(activities, ActivityModel::EVENT_RED_PACKET_END, [] { viewManager->close(RED_PACKET_ICON); });
}

// `CatchFishView` calls this as the last step of its frame, after fish, bullets and hits.
void CatchFishUI::update(float dt) {
    if (skillIcon_ != nullptr) skillIcon_->update(dt);
    for (std::optional<SeatPanel>& seat : playerTb_) {
        if (seat) seat->banner().prepare();
    }
}

void CatchFishUI::setRoomTitle() {
    if (isUnderReview()) return playerNumTxt().setText(_LANG(REVIEW_TITLE_KEY));
    const std::optional<int> vipRoomId = model().getVipRoomId();
    const int players = modelOf<RoleCtrl>().getNormolCatchOnLineCount();
    // The count is passed twice: once to pick the wording that fits the number, once to be
    // printed. A VIP room shows its id instead.
    playerNumTxt().setText(vipRoomId ? formatText(_LANG("VIP_ROOM_ID"), *vipRoomId)
                                     : formatText(_LANG_COUNT("FIGHT_PLAYER_NUM", players), players));
}

void CatchFishUI::handlePlayerEnter(const RoomPlayer& player) {
    const int seat = seatOf(player);
    // The seat is occupied before gun and gold are shown on it. The `false` keeps the switch
    // effect for real changes of gun.
    playerJoin(seat, player);
    if (const GunLevelRow* gun = gunLevelMapConfig(player.gunType, player.gunLevel)) updateGun(seat, *gun, false);
    updateGold(seat, player.gold);
}

void CatchFishUI::playerJoin(int seat, const RoomPlayer& player) {
    getPlayer(seat).occupy(player, model().isMe(player.roleId));
}

void CatchFishUI::handlePlayerLeave(int roleId) {
    // The seat is found through the model's record, so the event must come while the model still
    // holds the player.
    if (const RoomPlayer* player = model().getPlayerInfo(roleId)) playerLeave(seatOf(*player));
}

void CatchFishUI::handleUpdateGun(const GunInfo& gun) {
    RoomPlayer* player = model().getPlayerInfo(gun.roleId);
    if (player == nullptr) return;
    // Written before `updateGun`, because a new skin on the own seat leads to `addGunSkill`, which
    // reads the gun type back from the model.
    player->gunType = gun.gunType;
    player->gunLevel = gun.gunLevel;
    if (const GunLevelRow* row = gunLevelMapConfig(gun.gunType, gun.gunLevel)) updateGun(seatOf(*player), *row, true);
    // For other players only the seat changes; the own gun also moves the ladder and the role
    // model.
    if (!model().isMe(gun.roleId)) return;
    gunLevels_.follow(gun.gunType, gun.gunLevel);
    modelOf<RoleCtrl>().setGun(gun.gunType);
    modelOf<RoleCtrl>().setGunLevel(gun.gunLevel);
}

void CatchFishUI::updateGun(int seat, const GunLevelRow& gun, bool isSwitch) {
    SeatGun& turret = getPlayer(seat).turret();
    // Compared before `show`, which puts the new gun in place. A new level with the same skin
    // keeps the skill icon, and with it the power gathered so far.
    const bool isNewSkin = turret.skinId() != gun.skinId;
    turret.show(gun);
    if (isNewSkin && seat == rolePos_) addGunSkill();
    if (isSwitch) turret.playSwitchEffect();
}

void CatchFishUI::addGunSkill() {
    // The pointer is emptied together with the removal, since `update` and `handleFire` test it
    // for null before use.
    if (skillIcon_ != nullptr) std::exchange(skillIcon_, nullptr)->removeFromParent();
    // Null for a gun without a skill; `skillIcon_` then stays empty.
    if (const Ref<SkillIcon> icon = SkillIcon::forGun(_CONFIG<GunRow>().at(model().me().gunType), controller_)) {
        skillIcon_ = &addChild(icon, CONTROLS_Z);
        skillIcon_->setPosition(SKILL_AT);
    }
}

void CatchFishUI::handleFire(const FireInfo& shot) {
    // A shot that names no role is looked up as 0 and dropped when nobody has that id.
    const RoomPlayer* player = model().getPlayerInfo(shot.roleId.value_or(0));
    if (player == nullptr) return;
    playFireEffect(seatOf(*player), shot);
    // The amount comes from the model and not from the shot, so the model must have booked the
    // shot by now.
    updateGold(seatOf(*player), player->gold);
    if (!model().isMe(player->roleId)) return;
    // Either may be missing: the bar until `initLaveView` has run, the skill icon for guns without
    // one.
    if (gunExtraBar_ != nullptr) gunExtraBar_->updatePercent(player->gunLevel);
    if (skillIcon_ != nullptr && skillIcon_->_canAddPower()) skillIcon_->updatePowerValue(player->gunLevel);
}

void CatchFishUI::playFireEffect(int seat, const FireInfo& shot) {
    getPlayer(seat).turret().playFireEffect(gunRotation(seat, shot.fireAngle));
}

void CatchFishUI::handlePlayerGoldUpdate(const CatchFishModel::GoldChange& change) {
    if (const RoomPlayer* player = model().getPlayerInfo(change.roleId)) updateGold(seatOf(*player), player->gold);
}

void CatchFishUI::handleUpdateRoleGold() {
    // An arena's gold is the match's own, and no balance.
    if (model().getCatchType() == CatchType::ARENA) return;
    RoomPlayer* me = model().getPlayerInfo(modelOf<RoleCtrl>().getRoleId());
    if (me == nullptr) return;
    // The balance is copied into the room's own player, because `handleFire` draws the seat from
    // there and would otherwise bring the old amount back.
    me->gold = modelOf<RoleCtrl>().getGold();
    updateGold(rolePos_, me->gold);
}

void CatchFishUI::handleUpdateRoleTreasure() {
    getSelfPlayer().showCards(modelOf<RoleCtrl>().getTreasure());
}

void CatchFishUI::handlePlayAward(const CatchFishModel::Award& award) {
    // The index is used as a view seat without conversion, so it must lie between 1 and
    // `SEAT_COUNT`; `at` throws otherwise.
    getPlayer(award.index).banner().play(award.award);
}

void CatchFishUI::handleTouchGun(int seat) {
    if (seat == rolePos_) {
        operatingLayer_->setPosition(points_[seat]);
        operatingLayer_->setVisible(!operatingLayer_->isVisible());
    } else if (avatarLayer_->isVisible()) {
        avatarLayer_->setVisible(false);
    } else if (const RoomPlayer* player = model().getPlayerInfo(getPlayer(seat).roleId())) {
        avatarLayer_->show(points_[seat], *player);
    }
}

void CatchFishUI::requestUpdateGun(std::optional<int> level) {
    // No level means that the ladder ends here, and a running switch blocks a second request.
    // Nothing is drawn yet; that waits for the model's event.
    if (!level || model().isSwitching()) return;
    const RoomPlayer& me = model().me();
    controller_->updateGun({.roleId = me.roleId, .gunType = me.gunType, .gunLevel = *level});
}

void CatchFishUI::handleTouchChangeGun() {
    // The switch works as a block: while it is on, the shop stays shut.
    if (!playerStatus().isOn(Switch::recharge)) viewManager->showView(SHOP_VIEW, ShopParams{ShopConst::Tab::GUN});
}

void CatchFishUI::handleTouchChat() {
    viewManager->showView(CHAT_VIEW);
    operatingLayer_->setVisible(false);
}

void CatchFishUI::createChatBubble(int msgId, int sender) {
    const ChatRow* row = _CONFIG<ChatRow>().find(msgId);
    const RoomPlayer* player = model().getPlayerInfo(sender);
    // A message shows only if its text is in the table and its sender sits in this room.
    if (row == nullptr || player == nullptr) return;
    const int seat = seatOf(*player);
    addChild(create<ChatBubble>(*row, isTopSeat(seat)), SIGN_Z).setPosition(points_[seat]);
}

void CatchFishUI::checkBossActivity() {
    const bool isOn = modelOf<ActivityCtrl>().checkBossActivity();
    // `bossTip_` also remembers the last answer, so a running event adds the notice once and not
    // every second.
    if (isOn && bossTip_ == nullptr) bossTip_ = &addChild(notices::bossEvent(), CONTROLS_Z);
    if (!isOn && bossTip_ != nullptr) std::exchange(bossTip_, nullptr)->removeFromParent();
}

void CatchFishUI::createBossComing() {
    // One arrival at a time. The parent is tested as well, because a removed view can live on for
    // as long as something else holds it.
    if (const auto showing = bosscomingUI_.lock(); showing && showing->parent() != nullptr) return;
    bosscomingUI_ = addChild(create<BossComingView>(), SIGN_Z).ref();
}

MainIcon* CatchFishUI::getIconByName(std::string_view name) const {
    return iconView_ != nullptr ? iconView_->getIconByName(name) : nullptr;
}

bool CatchFishUI::isShowMenu() const {
    return iconView_ != nullptr && iconView_->isShowMenu();
}

void CatchFishUI::showAllIconBtn() {
    if (iconView_ != nullptr) iconView_->showAllBtn();
}

void CatchFishUI::stopAutoFire() {
    // Works as a tap on the icon, and only while the mode is on, so a call with auto-fire already
    // off changes nothing.
    if (MainIcon* icon = getIconByName("Auto"); icon != nullptr && model().isAutoFire()) icon->handleTouchAuto();
}

void CatchFishUI::stopAim() {
    if (MainIcon* icon = getIconByName("Aim"); icon != nullptr && model().isToAim()) icon->handleTouchAim();
}

}  // namespace reef
